// Every window the dialog factory opens, the exported classes the application builds itself
// and the tool windows, opened on the sample model with members added, as a user opens
// them (FactoryWindows::Places), with what the tests over all of them share: a snapshot
// of every value the model holds and its differences, and acting on a number field as the
// user does.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CUserDriver.h"
#include "analysis/CCmdAnalBucklingDlg.h"
#include "analysis/CNLLinkPrtDofDlg.h"
#include "creation/AdvOptIds.h"
#include "creation/CAdvancedOptionDlg_MembCreate.h"
#include "creation/CCreateMembDlg2.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "db/CUnitCtrl.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"
#include "db/DBUnitText.h"
#include "db/MembType.h"
#include "frame/CCmdDynModule.h"
#include "frame/CmdDialogTable.h"
#include "frame/ICmdDialog.h"
#include "grid/CGXGridWnd.h"
#include "host/CHostApp.h"
#include "levels/CCmdPlanSelectDlg.h"
#include "levels/CCmdGrndDlg.h"
#include "levels/CStoryGLevelDlg.h"
#include "levels/CModelCtrlDataDlg.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "selection/CCMGroupDampingDlg.h"
#include "tools/CCmdQueryDlg.h"
#include "tools/CToolsDlg.h"
#include "ui/CDlgModelessMgr.h"
#include "ui/INumberFieldSet.h"
#include "uiutil/CPropList.h"
#include "uiutil/CTBBrowserWnd.h"
#include "view/I_ModelBase.h"

namespace factory_windows {

inline std::string Str(const CString& s) { return s.c_str(); }

// ---- what the model holds ---------------------------------------------------------------

// Every value of every record of both databases and of the module's slab-detail settings:
// "CODE KEY path" to the value (reals with every bit).
struct Snapshot {
  struct Value {
    bool real = false;
    double d = 0.0;
    std::string text;
  };
  std::map<std::string, Value> values;
};

struct WalkCtx {
  const DB_CRecordDesc* desc;
  std::string prefix;
  Snapshot* out;
};

inline void AddRecord(const DB_CRecordDesc& desc, const std::string& prefix, const void* rec, Snapshot& s) {
  for (const DB_CFlatField& f : DB_FlatFields(desc)) {
    Snapshot::Value v;
    if (f.type == DBF_DOUBLE) {
      v.real = true;
      v.d = *static_cast<const double*>(f.Addr(rec));
    } else {
      v.text = Str(DB_FieldText(f, rec, TRUE));
    }
    s.values[prefix + " " + f.path] = v;
  }
}

inline void WalkOne(void* c, UINT key, const void* rec) {
  auto* w = static_cast<WalkCtx*>(c);
  AddRecord(*w->desc, w->prefix + std::to_string(key), rec, *w->out);
}

inline Snapshot Take(CDBDoc& doc) {
  Snapshot s;
  for (DB_CDataBase* db : {doc.GetMDBCtrl()->GetDB(DB_ID_MODEL), doc.GetMDBCtrl()->GetDBPost()}) {
    if (!db) continue;
    for (DB_CStoreBase* store : db->GetStores()) {
      WalkCtx w{&store->GetDesc(), std::to_string(db->GetID()) + " " + store->GetCode() + " ", &s};
      store->Walk(WalkOne, &w);
    }
  }
  if (CCmdDynModule* m = GetCmdDynModule()) {
    const CDataDasb* d = m->GetStoredDasb();
    AddRecord(T_DASB_D::Desc(), "module DASB " + std::to_string(d->m_nKey), &d->m_Data, s);
  }
  return s;
}

// The differences of two snapshots, one a line; reals equal when their bits are (tol 0) or
// when they lie within tol of each other, relatively. bCommon: only the values both hold.
inline std::string Diff(const Snapshot& a, const Snapshot& b, double tol, bool bCommon) {
  std::string out;
  for (const auto& [k, va] : a.values) {
    auto it = b.values.find(k);
    if (it == b.values.end()) {
      if (!bCommon) out += k + " gone\n";
      continue;
    }
    const Snapshot::Value& vb = it->second;
    bool same = va.text == vb.text;
    if (va.real) {
      same = tol == 0 ? std::memcmp(&va.d, &vb.d, sizeof va.d) == 0
                      : std::fabs(va.d - vb.d) <= tol * std::fmax(std::fabs(va.d), std::fabs(vb.d));
    }
    if (!same) {
      char buf[128];
      std::snprintf(buf, sizeof buf, " %.17g -> %.17g", va.d, vb.d);
      out += k + (va.real ? std::string(buf) : " " + va.text + " -> " + vb.text) + "\n";
    }
  }
  if (!bCommon)
    for (const auto& kv : b.values)
      if (!a.values.count(kv.first)) out += kv.first + " new\n";
  return out;
}

// ---- acting on a field ------------------------------------------------------------------

// The field of that id among the window's reachable fields, the set re-read (rows and
// cells are made again as lists refill).
inline bool FindField(CWnd& w, const std::string& id, CNumberFieldInfo& info) {
  for (const CNumberFieldInfo& f : UiNumberFields(&w))
    if (Str(f.id) == id) return info = f, true;
  return false;
}

// Types text into the field as the user, then commits it: the commit button of an edit
// (Return in it for an edit of a window without one), leaving a grid cell, committing a
// property row.
inline void TypeAndCommit(CWnd& w, const CNumberFieldInfo& f, const std::string& text) {
  CUserDriver u(&w);
  switch (f.kind) {
    case CNumberFieldInfo::EDIT:
      u.Type(f.pControl, text.c_str());
      if (f.commitId) u.Click(u.FindControl(f.commitId));
      else u.Key(f.pControl, VK_RETURN);
      break;
    case CNumberFieldInfo::GRID_CELL:
      u.EditCell(f.pControl, f.row, f.col, text.c_str());
      break;
    case CNumberFieldInfo::PROP_ROW: {
      auto* list = static_cast<CPropList*>(f.pControl);
      list->UserCommitText(list->GetRow(f.row), text.c_str());
      break;
    }
  }
}

// Puts a field back the way it was shown: a grid cell's refused edit dropped, and a record
// grid's row whose save was refused put back as it was.
inline void Restore(CWnd& w, const CNumberFieldInfo& f) {
  CUserDriver u(&w);
  if (f.kind == CNumberFieldInfo::GRID_CELL) {
    auto* grid = static_cast<CGXGridWnd*>(f.pControl);
    grid->CancelEditing();
    if (auto* records = dynamic_cast<CTBBrowserWnd*>(grid); records && records->IsRowEditPending())
      records->RevertPendingRow();
  } else if (f.kind == CNumberFieldInfo::EDIT) {
    u.Type(f.pControl, f.text.c_str());
  }
}

inline std::string Fmt(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v == 0 ? 0.0 : v);
  return buf;
}

inline double ToCurrent(const CNumberFieldInfo& f, double internal) {
  return f.whole ? internal : DB_CurrentUnitCtrl().ConvertOut(f.unitKind, internal);
}

// Texts just past each bound of the field's range, in the current units.
inline std::vector<std::string> PastBounds(const CNumberFieldInfo& f) {
  std::vector<std::string> out;
  const DB_CRange& r = f.range;
  auto past = [&](double bound, DB_CRange::Bound kind, double dir) {
    if (kind == DB_CRange::NONE) return;
    const double b = ToCurrent(f, bound);
    if (kind == DB_CRange::OPEN) {
      out.push_back(Fmt(b));
    } else if (f.whole) {
      out.push_back(Fmt(b + dir));
    } else {
      out.push_back(Fmt(b + dir * std::fmax(std::fabs(b), 1.0) * 1e-9));
    }
  };
  past(r.lo, r.loKind, -1.0);
  past(r.hi, r.hiKind, +1.0);
  return out;
}

// A value inside the range (internal units), whole where the field is: the middle of two
// bounds, else a step inside the one bound, else 1.25 (1 for a whole number).
inline double Inside(const CNumberFieldInfo& f) {
  const DB_CRange& r = f.range;
  const bool lo = r.loKind != DB_CRange::NONE, hi = r.hiKind != DB_CRange::NONE;
  double v = f.whole ? 1.0 : 1.25;
  if (lo && hi) v = f.whole ? std::floor((r.lo + r.hi) / 2) : (r.lo + r.hi) / 2;
  else if (lo) v = r.lo + (f.whole ? 1.0 : 1.5);
  else if (hi) v = r.hi - (f.whole ? 1.0 : 1.5);
  return v;
}

// ---- the fixture and the places fields show up ------------------------------------------

class FactoryWindows : public HostDocTest {
 protected:
  static constexpr UINT STORY = 3;

  void SetUp() override {
    HostDocTest::SetUp();
    NewModel();
  }
  void TearDown() override {
    CloseAll();
    HostDocTest::TearDown();
  }
  // The sample model with a point and one member of each kind on story 3, the view on it.
  void NewModel() {
    CloseAll();
    NewDocument();
    UseSampleModel();
    // The module's settings, made now under the units every model starts with (a module
    // made later takes its defaults in the units of that moment).
    ASSERT_NE(GetCmdDynModule(), nullptr);
    UseModelView();
    I_ModelBase::PONTKEY = I_ModelBase::MEMBKEY = 0;
    auto* pont = Table<CClassPont>();
    auto* memb = Table<CClassMemb>();
    const double xy[6][2] = {{0, 0}, {6, 0}, {6, 5}, {0, 5}, {10, 0}, {10, 5}};
    points.clear();
    for (const auto& c : xy) {
      T_PONT_D p;
      p.storyKey = STORY, p.x = c[0], p.y = c[1];
      points.push_back(pont->GetNewKey());
      ASSERT_TRUE(pont->TR_Add(p));
    }
    struct M {
      int type;
      std::vector<int> at;
      UINT sect, thik;
    } ms[] = {{101, {0, 1}, 1, 0}, {201, {0, 1}, 2, 0}, {202, {1, 2}, 0, 2}, {301, {0, 1, 2, 3}, 0, 2},
              {206, {2, 4}, 1, 0}, {200, {4, 5}, 1, 0}};
    members.clear();
    for (const M& m : ms) {
      T_MEMB_D r;
      r.type = m.type, r.storyKey = STORY, r.sectKey = m.sect, r.thikKey = m.thik;
      for (int i : m.at) r.points.Add(points[(size_t)i]);
      members.push_back(memb->GetNewKey());
      ASSERT_TRUE(memb->TR_Add(r));
    }
    AfxClearMessageLog();
  }
  void CloseAll() {
    if (CToolsDlg* d = CToolsDlg::GetMySelf()) d->DestroyWindow();
    if (CCreateMembDlg2::IsAlive() && CCreateMembDlg2::GetMySelf()) CCreateMembDlg2::GetMySelf()->DestroyWindow();
  }
  // A place a window with fields is opened as the user opens it: Run opens it, hands it
  // to act while it is open, and closes it (cancelling a modal dialog act left open).
  struct Place {
    std::string name;
    std::function<void(FactoryWindows&, const std::function<void(CWnd&)>& act)> run;
  };
  static void RunModal(const std::function<int()>& open, const std::function<void(CWnd&)>& act) {
    AfxQueueDialogScript([act](CDialog& d) {
      act(d);
      if (d.m_hWnd && d.IsModalRunning()) d.EndDialog(IDCANCEL);
    });
    open();
    AfxClearScriptQueue();
  }
  static void RunModeless(CWnd* w, const std::function<void(CWnd&)>& act) {
    if (!w) return;
    const HWND h = w->m_hWnd;
    act(*w);
    if (::IsWindow(h)) CWnd::FromHandle(h)->DestroyWindow();
  }
  std::vector<Place> Places() {
    std::vector<Place> out;
    // Dialogs opened on a stored record: the thickness editor checks the thickness before
    // its other fields, and a new thickness's 0 would be told first.
    const std::map<std::string, UINT> openOn = {{"CModelPropThikDlg", 1}};
    for (int i = 0; i < CmdDialogTable::GetModalCount(); ++i) {
      const CmdModalRow& r = CmdDialogTable::GetModalRow(i);
      if (!r.pfnNew || !r.nTemplate) continue;
      const std::string name = r.pszName;
      const auto on = openOn.find(name);
      const UINT key = on == openOn.end() ? 0 : on->second;
      out.push_back({name, [name, key](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                       RunModal([&] { return ICmdDialog::DoModal(name.c_str(), (void*)(uintptr_t)key); }, act);
                     }});
    }
    for (int i = 0; i < CmdDialogTable::GetModelessCount(); ++i) {
      const CmdModelessRow& r = CmdDialogTable::GetModelessRow(i);
      if (!r.pfnNew || !r.nTemplate) continue;
      const std::string name = r.pszName;
      const UINT tmpl = r.nTemplate;
      if (r.extra == CMD_EXTRA_TOOL_MODE) {
        // The attribute tool window on the point and on each member.
        for (size_t k = 0; k <= members.size(); ++k) {
          const char type = k == 0 ? 'p' : 'm';
          out.push_back({name + " " + type + std::to_string(k),
                         [k, type](FactoryWindows& t, const std::function<void(CWnd&)>& act) {
                           int mode = 3;
                           if (ICmdDialog::DoModeless("CToolsDlg", nullptr, &mode) != 1) return;
                           CToolsDlg* d = CToolsDlg::GetMySelf();
                           char ty = type;
                           d->Data2Dlg(ty, k == 0 ? t.points[0] : t.members[k - 1]);
                           RunModeless(d, act);
                         }});
        }
        continue;
      }
      out.push_back({name, [name, tmpl](FactoryWindows& t, const std::function<void(CWnd&)>& act) {
                       int extra = 0;
                       if (ICmdDialog::DoModeless(name.c_str(), nullptr, &extra) != 1) return;
                       RunModeless(t.doc->GetDlgCtrl()->GetDlg(tmpl), act);
                     }});
    }
    // The exported classes the application builds itself.
    for (int tab = 0; tab < 3; ++tab)
      out.push_back({"CModelCtrlDataDlg " + std::to_string(tab),
                     [tab](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                       RunModal([tab] { return (int)CModelCtrlDataDlg(tab, nullptr).DoModal(); }, act);
                     }});
    // Opened from the story dialog's basement button.
    out.push_back({"CCmdGrndDlg", [](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                     RunModal([] { return (int)CCmdGrndDlg(nullptr).DoModal(); }, act);
                   }});
    // Opened from the story page's ground-level button.
    out.push_back({"CStoryGLevelDlg", [](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                     RunModal([] { return (int)CStoryGLevelDlg(1.5, 0, nullptr).DoModal(); }, act);
                   }});
    out.push_back({"CCmdPlanSelectDlg", [](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                     RunModal([] { return (int)CCmdPlanSelectDlg(nullptr).DoModal(); }, act);
                   }});
    out.push_back({"CCMGroupDampingDlg", [](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                     RunModal([] { return (int)CCMGroupDampingDlg(nullptr).DoModal(); }, act);
                   }});
    out.push_back({"CCmdAnalBucklingDlg", [](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                     RunModal([] { return (int)CCmdAnalBucklingDlg(nullptr).DoModal(); }, act);
                   }});
    // The link property editor's DOF dialogs, which only its buttons open: each on a DOF it
    // serves, the damper as a damper-brace (every row shown), the gap as a plain gap. Their
    // OK checks every value, typed or not: each opens on a block its checks take (every
    // parameter 1), so that the value typed is the one told.
    struct DofDialog {
      const char* name;
      int dof;
      std::function<std::unique_ptr<CNLLinkPrtDofDlg>()> make;
    };
    const DofDialog dofDialogs[] = {
        {"CNLLinkPrtViscDlg", 3,
         [] {
           auto d = std::make_unique<CNLLinkPrtViscDlg>();
           T_NLLP_D rec;
           for (double& v : rec.blk[3].v) v = 1.0;
           rec.blk[3].v[5] = 2;  // damper-brace
           d->SetRecord(rec);
           return std::unique_ptr<CNLLinkPrtDofDlg>(std::move(d));
         }},
        {"CNLLinkPrtGapDlg", 0, [] { return std::unique_ptr<CNLLinkPrtDofDlg>(std::make_unique<CNLLinkPrtGapDlg>()); }},
        {"CNLLinkPrtHookDlg", 4, [] { return std::unique_ptr<CNLLinkPrtDofDlg>(std::make_unique<CNLLinkPrtHookDlg>()); }},
        {"CNLLinkPrtHystDlg", 1, [] { return std::unique_ptr<CNLLinkPrtDofDlg>(std::make_unique<CNLLinkPrtHystDlg>()); }},
        {"CNLLinkPrtLeadDlg", 1, [] { return std::unique_ptr<CNLLinkPrtDofDlg>(std::make_unique<CNLLinkPrtLeadDlg>()); }},
        {"CNLLinkPrtFricDlg", 2, [] { return std::unique_ptr<CNLLinkPrtDofDlg>(std::make_unique<CNLLinkPrtFricDlg>()); }},
    };
    for (const DofDialog& dd : dofDialogs) {
      out.push_back({dd.name, [dd](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                       std::unique_ptr<CNLLinkPrtDofDlg> d = dd.make();
                       if (std::string(dd.name) != "CNLLinkPrtViscDlg") {
                         T_NLLP_D rec;
                         for (double& v : rec.blk[dd.dof].v) v = 1.0;
                         d->SetRecord(rec);
                       }
                       d->SetDof(dd.dof);
                       RunModal([&] { return (int)d->DoModal(); }, act);
                     }});
    }
    // Fields a factory dialog shows only once the user has chosen: the section editor's SRC
    // tab, the scale factors of a chosen section.
    out.push_back({"CCMSectItemDlg SRC", [](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                     RunModal([] { return ICmdDialog::DoModal("CCMSectItemDlg", nullptr); },
                              [&act](CWnd& w) {
                                CUserDriver(&w).SelectTab(IDC_SECT_ITEM_TAB, 2);
                                act(w);
                              });
                   }});
    out.push_back({"CCMSectScaleFactorDlg chosen", [](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                     RunModal([] { return ICmdDialog::DoModal("CCMSectScaleFactorDlg", nullptr); },
                              [&act](CWnd& w) {
                                CUserDriver(&w).SelectRows(IDC_SSF_SECT_LIST, {0});
                                act(w);
                              });
                   }});
    out.push_back({"CCreateMembDlg2", [](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                     auto* tool = new CCreateMembDlg2(nullptr);
                     if (!tool->Create(IDD_CMD_CREATE_MEMB, IDD_CMD_CREATE_MEMB, nullptr)) {
                       delete tool;
                       return;
                     }
                     tool->ShowWindow(SW_SHOW);
                     RunModeless(tool, act);
                   }});
    // The tool with the cantilever group of a slab shown.
    out.push_back({"CCreateMembDlg2 cantilever", [](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                     auto* tool = new CCreateMembDlg2(nullptr);
                     if (!tool->Create(IDD_CMD_CREATE_MEMB, IDD_CMD_CREATE_MEMB, nullptr)) {
                       delete tool;
                       return;
                     }
                     tool->ShowWindow(SW_SHOW);
                     tool->ChangeMembType(MembType::Slab);
                     tool->SetCurMethod(METHOD_1PICK);
                     tool->OnUpdateViewMode(0, 0);
                     CUserDriver(tool).Click(IDC_CM_CANTI);
                     // A cantilever the tool takes (1 m in the current unit), so that the field
                     // typed is the one told.
                     const std::string oneMetre = Str(DB_FormatUnitValue(DB_CurrentUnitCtrl().ConvertOut(UNIT_LENGTH, 1.0)));
                     for (int id : {IDC_CM_CANTI_LEN, IDC_CM_CANTI_WIDTH}) CUserDriver(tool).Type(id, oneMetre.c_str());
                     RunModeless(tool, act);
                   }});
    // The creation option panels with a Beta angle, docked in a window of the application.
    for (const std::pair<int, int>& panel : {std::pair{IDD_ADVOPT_MEMB_COLUMN, (int)MembType::Column},
                                             {IDD_ADVOPT_MEMB_BEAM, (int)MembType::Beam},
                                             {IDD_ADVOPT_MEMB_BRACE, (int)MembType::Brace}}) {
      const int idd = panel.first, type = panel.second;
      out.push_back({"creation option panel " + std::to_string(idd),
                     [idd, type](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                       CWnd host;
                       if (!host.CreateEx(0, "#32770", "host", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                          CRect(0, 0, 400, 300), nullptr, 0))
                         return;
                       auto opt = std::make_unique<CAdvancedOptionDlg_MembCreate>();
                       opt->AddOptionDlg((UINT)idd);
                       T_ADVOPT_DLG_DATA data{type, 0};
                       opt->ShowOptionDlg((UINT)idd, &host, &data);
                       if (CWnd* panel = opt->GetCurDlg(); panel && panel->GetSafeHwnd()) act(*panel);
                       opt.reset();
                       host.DestroyWindow();
                     }});
    }
    // Item editors opened on a stored record, as a list's Edit opens them: the list windows
    // of the factory through their Edit button on the first row, the editors the
    // application's own lists open through the factory with the record's key. Each opens
    // on a record the model holds (the first one a model without any takes: the new
    // record's defaults, written before the window opens).
    struct FromList {
      const char* list;    // the list window, or NULL: the editor through the factory
      const char* editor;  // the editor, when opened through the factory
      const char* code;    // the table of the records
      int listId, editId;
    };
    const FromList fromLists[] = {
        {"CCMFiberMatPropListDlg", nullptr, "FIMP", IDC_FIMP_LIST, IDC_FIMP_LIST_EDIT},
        {"CNLLinkPrtListDlg", nullptr, "NLLP", IDC_NLLP_LIST, IDC_NLLP_LIST_EDIT},
        {nullptr, "CModelPropMatlDlg", "MATL", 0, 0},
        {nullptr, "CCMSectItemDlg", "SECT", 0, 0},
    };
    for (const FromList& l : fromLists) {
      const std::string name = l.list ? std::string(l.list) + " edit" : std::string(l.editor) + " on a record";
      out.push_back({name, [l](FactoryWindows& t, const std::function<void(CWnd&)>& act) {
                       const UINT key = t.FirstRecord(l.code);
                       if (!key) return;
                       if (!l.list) {
                         RunModal([&] { return ICmdDialog::DoModal(l.editor, (void*)(uintptr_t)key); }, act);
                         return;
                       }
                       // The list's script opens the editor, whose script acts; the editor
                       // is cancelled when act leaves it open, then the list closes.
                       AfxQueueDialogScript([&l](CDialog& list) {
                         CUserDriver u(&list);
                         u.SelectRows(l.listId, {0});
                         u.Click(u.FindControl(l.editId));
                         if (list.m_hWnd && list.IsModalRunning()) list.EndDialog(IDCANCEL);
                       });
                       AfxQueueDialogScript([act](CDialog& d) {
                         act(d);
                         if (d.m_hWnd && d.IsModalRunning()) d.EndDialog(IDCANCEL);
                       });
                       ICmdDialog::DoModal(l.list, nullptr);
                       AfxClearScriptQueue();
                     }});
    }
    out.push_back({"CCmdQueryDlg", [](FactoryWindows&, const std::function<void(CWnd&)>& act) {
                     auto* q = new CCmdQueryDlg(nullptr);
                     if (!q->Create(IDD_CMD_QUERY, nullptr)) {
                       delete q;
                       return;
                     }
                     q->ShowWindow(SW_SHOW);
                     RunModeless(q, act);
                   }});
    return out;
  }

  // The key of the first record of the table; a table without any first takes one with a
  // new record's values (named "R1"), outside the undo steps.
  UINT FirstRecord(const char* code) {
    DB_CStoreBase* store = db->GetStoreByCode(code);
    if (!store) return 0;
    if (store->Count() == 0) {
      CStringArray a;
      a.Add("name=R1");
      CString bad;
      if (doc->PutRecord(code, 1, a, bad) != 1) return 0;
      db->ClearUndo();
    }
    UINT first = 0;
    store->Walk([](void* c, UINT k, const void*) { UINT& f = *static_cast<UINT*>(c); if (!f) f = k; }, &first);
    return first;
  }

  // The ids of the reachable fields of a place; empty when it shows none.
  std::vector<std::string> FieldIds(const Place& p) {
    std::vector<std::string> ids;
    p.run(*this, [&](CWnd& w) {
      for (const CNumberFieldInfo& f : UiNumberFields(&w)) ids.push_back(Str(f.id));
    });
    return ids;
  }

  std::vector<UINT> points, members;
};

}  // namespace factory_windows
