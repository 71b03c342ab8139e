// The rows of a brace (member type 206) and of a line member (200) on the
// building-model page.
#include "common/CmdText.h"
#include "db/CClassMemb.h"
#include "tools/AttrChoices.h"
#include "tools/AttrRowText.h"
#include "tools/CToolsPrePage.h"

// A brace gets the general rows of a member with a section, then a load group holding only the
// temperature row, the release row, and a factor group without the equivalent-moment row
// (bEquivMom FALSE).
void CToolsPrePage::FillBraceAttrList(UINT membKey, T_MEMB_D memb, int nRefresh) {
  if (!BeginSectionMembFill(CMembDataCtrl::OBJ_BRACE, membKey, memb, LIST_BRACE, nRefresh)) return;

  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_LOAD"));
  AddTemperatureRow();

  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_BOUNDR_COND"));
  CStringArray fixities;
  FillEndFixityChoices(fixities);
  // The leading number of the stored release code picks the choice; a code past the last choice
  // selects nothing.
  AddCodeChoiceRow("IDS_CMD_ATTR_MEMB_RELEASE", fixities, m_matr.release, 32978, 34606);

  AddFactorRowsAndExpand(
      membKey,
      {
          {"IDS_CMD_ATTR_MEMB_STIFF_FACT", AttrStiffText(m_matr), 33776, 34506},
          {"IDS_CMD_ATTR_MEMB_SEIS_FACT", AttrFmt("%g", m_matr.seisFlag ? m_matr.seisFact : 1.0), 33650, 34504},
          {"IDS_CMD_ATTR_MEMB_EFFECT_FACT",
           m_matr.effFlag ? AttrFmt("%g, %g", m_matr.effFact[0], m_matr.effFact[1]) : AttrFmt("%g, %g", 1.0, 1.0),
           34674, 34505},
          {"IDS_CMD_ATTR_MEMB_UNBRACED_LENG", AttrUnbracedText(m_matr), 34675, 34671},
          {"IDS_CMD_ATTR_MEMB_LIMITING_RATIO", AttrFmt("%g, %g", m_matr.limRatio[0], m_matr.limRatio[1]), 34676,
           34672},
      },
      FALSE);
}

void CToolsPrePage::FillLineAttrList(UINT membKey, T_MEMB_D memb, int nRefresh) {
  // This calls BeginMembFill, not BeginSectionMembFill, so no material, section or beta-angle rows
  // appear and no key list is read; nothing here stops the fill early.
  BeginMembFill(CMembDataCtrl::OBJ_LINE, membKey, LIST_LINE, nRefresh);
  AddIdTypeStoryRows(membKey, memb, m_matr.typeText);
  AddLengthRow();
  AddConnectedPointsRow();
  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_LOAD"));
  CStringArray loads;
  MakeLoadTexts(membKey, m_matr.length, 1, loads);
  // Position 0 selects the first load text; a choice on this row is only a look, not an edit.
  AddChoiceRow(CmdText("IDS_CMD_ATTR_MEMB_LINE_LOAD"), loads, 0, 32912, 34589);
  m_list.ExpandAll(TRUE);
}
