// The model view's lines: view plan|3d|analysis, view ortho, view pause, view trline,
// view mouse|press|dblclick|rpress, view wheel, view key, view select, view unselect,
// view endselect, toolbar; show view and the expects of the view (handler, snapped, band,
// tooltips, selected, highlight, toolbar, dockbar). The view is the current document's
// model view (a new model when there is none); positions are the view's (plan: z from the
// story's top). Every line that acts on the view ends by delivering the posted messages,
// as the application's loop would.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include "afx/AfxMessageQueue.h"
#include "afx/AfxSystem.h"
#include "afx/afxwin.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/T_DOCKBAR_PARAM.h"
#include "host/CHostApp.h"
#include "host/CHostSession.h"
#include "host/CScenarioCommands.h"
#include "host/HostModel.h"
#include "view/CDockDlgBarBase.h"
#include "view/CViewEventController.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"
#include "view/I_ViewEventHandlerItem.h"

namespace {

typedef CScenarioStatus Status;

// Formats with at most 15 significant digits, so 0.1 prints "0.1" and 1.0/3 prints
// "0.333333333333333". -0.0 compares equal to 0.0, so the assignment turns it into +0.
std::string Num(double v) {
  if (v == 0.0) v = 0.0;  // no "-0"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// Three numbers joined by commas, e.g. "1,2.5,0".
std::string Pos(double x, double y, double z) { return Num(x) + "," + Num(y) + "," + Num(z); }

// Keys in array order, joined by commas; "-" when the array is empty, which is the form ParseKeys
// reads back.
std::string Keys(const CUIntArray& keys) {
  std::string out;
  for (UINT k : keys) out += (out.empty() ? "" : ",") + std::to_string(k);
  return out.empty() ? "-" : out;
}

// The document's model view, made current.
I_ModelBase& View(CScenarioContext& ctx) {
  // HostModelDoc makes a new model when there is none, and installing a document sets the current
  // view, so the static getter below is set once this call returns.
  HostModelDoc(ctx);
  return *I_ModelBase::GetCurMySelfST();
}

// The application's one event controller, shared by every view line of the session.
CViewEventController& Events(CScenarioContext& ctx) { return ctx.App().GetViewEvents(); }

// The view, for a line that acts on it: the mark of `expect nomessage` and `expect
// nocommand` moves to this line.
I_ModelBase& ActOnView(CScenarioContext& ctx) {
  I_ModelBase& view = View(ctx);
  // The mark moves after the view exists, so a box shown while a new model is being made is
  // counted before the mark.
  ctx.Session().MarkDialogAction();
  return view;
}

// Keys of a line from word i on: K,K,K or K K K; "-" for none. 0 for a word that is none.
BOOL ParseKeys(CScenarioContext& ctx, int from, CUIntArray& keys) {
  keys.RemoveAll();
  for (int i = from; i < ctx.ArgCount(); ++i) {
    std::string w = ctx.Arg(i).str();
    if (w == "-") continue;
    size_t at = 0;
    // The bound is <= so that a trailing comma leaves an empty last part, which is rejected
    // instead of ignored.
    while (at <= w.size()) {
      size_t comma = w.find(',', at);
      std::string part = w.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      char* end = nullptr;
      unsigned long v = std::strtoul(part.c_str(), &end, 10);
      // Where unsigned long is wider than UINT, a value above 32 bits is refused rather than cut
      // short by the cast.
      if (part.empty() || *end || v > 0xFFFFFFFFul) return FALSE;
      keys.Add((UINT)v);
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
  }
  return TRUE;
}

// The selection control of a kind: nodes and elements are the analysis database's when the
// document has one, the model database's otherwise.
CViewCtrl* SelectionOf(CDBDoc& doc, int kind) {
  // Points and members always come from the model database. Nodes and elements move to the
  // database that GetDB(2) gives whenever it exists.
  DB_CDataBase* db = doc.GetModelDB();
  if (kind >= CViewCtrl::PNODE)
    if (DB_CDataBase* post = doc.GetMDBCtrl()->GetDB(2)) db = post;
  return db ? db->GetViewCtrl() : nullptr;
}

// Leaves keys empty when the kind has no selection control.
void Selected(CDBDoc& doc, int kind, CUIntArray& keys) {
  keys.RemoveAll();
  CViewCtrl* c = SelectionOf(doc, kind);
  if (!c) return;
  switch (kind) {
    case CViewCtrl::PONT: c->GetAllSelectedPont(keys); break;
    case CViewCtrl::MEMB: c->GetAllSelectedMemb(keys); break;
    case CViewCtrl::PNODE: c->GetAllSelectedPNode(keys); break;
    // Every kind other than the three above reads element selection.
    default: c->GetAllSelectedPMemb(keys); break;
  }
}

// A script word for a selectable kind.
struct KindName {
  const char* name;
  int kind;  // a CViewCtrl kind, or -1 the tracing-line segments
};
// This order is also the order in which show view prints the selected kinds.
const KindName kKinds[] = {{"points", CViewCtrl::PONT},
                           {"members", CViewCtrl::MEMB},
                           {"nodes", CViewCtrl::PNODE},
                           {"elements", CViewCtrl::PMEMB},
                           {"segments", -1}};

// Exact word match; NULL for any other word.
const KindName* FindKind(const CString& word) {
  for (const KindName& k : kKinds)
    if (word == k.name) return &k;
  return nullptr;
}

// Segments belong to the view itself, not to a database's selection control.
void SelectedOfKind(I_ModelBase& view, const KindName& k, CUIntArray& keys) {
  if (k.kind < 0)
    view.GetSelectedSegments(keys);
  else
    Selected(*view.GetDocument(), k.kind, keys);
}

// Every line that acts on the view returns through here, so the posted messages are delivered
// before the next line runs.
Status Done(CScenarioContext&) {
  AfxPumpMessages();
  return Status::Ok();
}

// After the view changed: the pointer stays where it is in the view and snaps anew.
Status Changed(CScenarioContext& ctx, I_ModelBase& view) {
  // The raw pointer position is issued again so that the current handler snaps against the changed
  // view, and then every view gets DB_HINT_VIEW_CHANGED.
  double x, y, z;
  Events(ctx).GetRawPointer(x, y, z);
  Events(ctx).MovePointer(x, y, z);
  view.GetDocument()->UpdateAllViews(nullptr, DB_HINT_VIEW_CHANGED);
  return Done(ctx);
}

// ---- Lines that act on the view ----

Status ViewPlan(CScenarioContext& ctx) {
  I_ModelBase& view = ActOnView(ctx);
  UINT story = 0;
  // With no argument the story stays 0; with one argument it must be a key.
  if (ctx.ArgCount() == 1 && !ctx.ArgUInt(0, story)) return Status::Bad("not a story key: " + ctx.Arg(0));
  auto* stor = view.GetDocument()->GetModelDB()->Table<CClassStor>();
  // Story 0 skips the check. A nonzero story must exist in the story table, otherwise the line is
  // refused as the user could not pick it.
  if (story && (!stor || !stor->Exist(story))) return ctx.Refused();
  view.SetPlanView(story);
  return Changed(ctx, view);
}

Status View3D(CScenarioContext& ctx) {
  I_ModelBase& view = ActOnView(ctx);
  view.Set3DView();
  return Changed(ctx, view);
}

// In pre-processing the 3D analysis view shows the analysis model built afresh from the
// building model, as entering post-processing does.
Status ViewAnalysis(CScenarioContext& ctx) {
  I_ModelBase& view = ActOnView(ctx);
  // In post-processing the analysis model already exists, so it is rebuilt only in pre-processing.
  if (CDBDoc* doc = view.GetDocument(); doc && doc->IsPreMode()) doc->BuildAnalysisModel();
  view.SetAnalysisView();
  return Changed(ctx, view);
}

// Only the exact words "0" and "1" are accepted; "01" or "true" fail.
BOOL Flag(CScenarioContext& ctx, int i, BOOL& on) {
  if (ctx.Arg(i) != "0" && ctx.Arg(i) != "1") return FALSE;
  on = ctx.Arg(i) == "1";
  return TRUE;
}

Status ViewOrtho(CScenarioContext& ctx) {
  BOOL on = FALSE;
  if (!Flag(ctx, 0, on)) return Status::Bad("not 0 or 1: " + ctx.Arg(0));
  ActOnView(ctx).SetViewState(I_ModelBase::VIEWSTATE_ORTHO, on);
  return Done(ctx);
}

Status ViewPause(CScenarioContext& ctx) {
  BOOL on = FALSE;
  if (!Flag(ctx, 0, on)) return Status::Bad("not 0 or 1: " + ctx.Arg(0));
  ActOnView(ctx).SetPaused(on);
  return Done(ctx);
}

Status ViewTrline(CScenarioContext& ctx) {
  UINT key = 0;
  BOOL on = FALSE;
  if (!ctx.ArgUInt(0, key)) return Status::Bad("not a key: " + ctx.Arg(0));
  if (!Flag(ctx, 1, on)) return Status::Bad("not 0 or 1: " + ctx.Arg(1));
  ActOnView(ctx).SetTracingLineVisible(key, on);
  return Done(ctx);
}

// Places the pointer at X Y [Z] and hands the move to the current handler.
Status MoveTo(CScenarioContext& ctx) {
  double x = 0, y = 0, z = 0;
  // Z is optional and stays 0 when the line gives only X and Y.
  if (!ctx.ArgDouble(0, x) || !ctx.ArgDouble(1, y) || (ctx.ArgCount() == 3 && !ctx.ArgDouble(2, z)))
    return Status::Bad("not a position: " + ctx.Join(0));
  // The view is made before the mark moves, as ActOnView does; the pointer is placed and then Move
  // passes it to the handler.
  View(ctx);
  ctx.Session().MarkDialogAction();
  Events(ctx).MovePointer(x, y, z);
  Events(ctx).Move();
  // No pump here, so a press or double click can follow the move before the messages are
  // delivered.
  return Status::Ok();
}

Status ViewMouse(CScenarioContext& ctx) {
  // A plain move: the pointer moves, then the posted messages are delivered.
  Status s = MoveTo(ctx);
  return s.IsOk() ? Done(ctx) : s;
}

Status ViewPress(CScenarioContext& ctx) {
  Status s = MoveTo(ctx);
  if (!s.IsOk()) return s;
  Events(ctx).LButtonDown();
  return Done(ctx);
}

Status ViewDblclick(CScenarioContext& ctx) {
  Status s = MoveTo(ctx);
  if (!s.IsOk()) return s;
  // The double click is preceded by a press at the same place.
  Events(ctx).LButtonDown();
  Events(ctx).LButtonDblClk();
  return Done(ctx);
}

Status ViewRpress(CScenarioContext& ctx) {
  Status s = MoveTo(ctx);
  if (!s.IsOk()) return s;
  Events(ctx).RButtonDown();
  return Done(ctx);
}

Status ViewWheel(CScenarioContext& ctx) {
  int delta = 0;
  // MouseWheel takes a short, so a turn outside its range is refused instead of wrapping in the
  // cast.
  if (!ctx.ArgInt(0, delta) || delta < -32768 || delta > 32767) return Status::Bad("not a wheel turn: " + ctx.Arg(0));
  View(ctx);
  ctx.Session().MarkDialogAction();
  Events(ctx).MouseWheel((short)delta);
  return Done(ctx);
}

Status ViewKey(CScenarioContext& ctx) {
  struct Key {
    const char* name;
    UINT vk;
    BOOL shift;
  };
  // SHIFT+TAB is the only entry with shift held.
  static const Key keys[] = {{"TAB", VK_TAB, FALSE},       {"SHIFT+TAB", VK_TAB, TRUE}, {"ESCAPE", VK_ESCAPE, FALSE},
                             {"RETURN", VK_RETURN, FALSE}, {"LEFT", VK_LEFT, FALSE}};
  for (const Key& k : keys) {
    if (ctx.Arg(0) != k.name) continue;
    View(ctx);
    ctx.Session().MarkDialogAction();
    // Shift is held only around the key's down and up, so the next line does not see it held.
    if (k.shift) AfxSetKeyHeld(VK_SHIFT, TRUE);
    Events(ctx).KeyDown(k.vk);
    Events(ctx).KeyUp(k.vk);
    if (k.shift) AfxSetKeyHeld(VK_SHIFT, FALSE);
    return Done(ctx);
  }
  // Any name not in the table is bad.
  return Status::Bad("not a key: " + ctx.Arg(0));
}

Status ViewSelect(CScenarioContext& ctx) {
  const KindName* k = FindKind(ctx.Arg(0));
  CUIntArray keys;
  if (!k) return Status::Bad("not a kind: " + ctx.Arg(0));
  if (!ParseKeys(ctx, 1, keys)) return Status::Bad("not keys: " + ctx.Join(1));
  I_ModelBase& view = ActOnView(ctx);
  CDBDoc& doc = *view.GetDocument();
  // Segments are set on the view directly, and the views are told with HINT_SELECT.
  if (k->kind < 0) {
    view.SetSelectedSegments(keys);
    doc.UpdateAllViews(nullptr, CViewCtrl::HINT_SELECT);
    return Done(ctx);
  }
  // That kind becomes exactly the keys; the other kinds of its database stay.
  CViewCtrl* c = SelectionOf(doc, k->kind);
  // Gathers the current selection of every kind that shares this kind's control, then replaces
  // only the chosen kind, so a select that includes the others keeps them.
  CUIntArray lists[CViewCtrl::KINDS];
  for (int i = 0; i < CViewCtrl::KINDS; ++i)
    if (SelectionOf(doc, i) == c) Selected(doc, i, lists[i]);
  lists[k->kind] = keys;
  // With no keys, only what is selected of this kind is unselected, and the other kinds get empty
  // arrays. For example, with points 1 and 2 and member 5 selected, "view select points -"
  // unselects points 1 and 2 while member 5 stays selected.
  if (keys.IsEmpty()) {
    CUIntArray all, none;
    Selected(doc, k->kind, all);
    CUIntArray l[CViewCtrl::KINDS];
    l[k->kind] = all;
    c->Unselect(nullptr, l[0], l[1], l[2], l[3], 0, 0);
  } else {
    c->Select(nullptr, lists[0], lists[1], lists[2], lists[3], 0, 0, 1);
  }
  return Done(ctx);
}

// Segments are cleared first, then the model control and the analysis control.
Status ViewUnselect(CScenarioContext& ctx) {
  I_ModelBase& view = ActOnView(ctx);
  CDBDoc& doc = *view.GetDocument();
  view.SetSelectedSegments(CUIntArray());
  CViewCtrl* model = SelectionOf(doc, CViewCtrl::PONT);
  CViewCtrl* post = SelectionOf(doc, CViewCtrl::PNODE);
  if (model) model->UnselectAll(nullptr);
  // When the document has no analysis database both kinds resolve to the same control, and this
  // check keeps it from being cleared twice.
  if (post && post != model) post->UnselectAll(nullptr);
  return Done(ctx);
}

Status ViewEndselect(CScenarioContext& ctx) {
  View(ctx);
  ctx.Session().MarkDialogAction();
  // The end of a selection reaches the current handler as the controller's general notification.
  Events(ctx).NotifyGeneral(1, 0, 0);
  return Done(ctx);
}

Status Toolbar(CScenarioContext& ctx) {
  UINT id = 0;
  BOOL on = FALSE;
  if (!ctx.ArgUInt(0, id)) return Status::Bad("not an id: " + ctx.Arg(0));
  if (!Flag(ctx, 1, on)) return Status::Bad("not 0 or 1: " + ctx.Arg(1));
  I_ModelBase& view = View(ctx);
  // The perspective state is read before the button changes so that a real switch can be told
  // apart from a button already in that state.
  const BOOL persp = view.IsPerspectiveView();
  ctx.App().GetHostMainWnd().SetCheckToolbarButton(id, on);
  // Switching the perspective changes the view.
  if (id == I_MainFrameBase::ID_PERSPECTIVE && view.IsPerspectiveView() != persp) return Changed(ctx, view);
  return Done(ctx);
}

// ---- What the view shows ----

std::string Who(I_ViewEventHandlerItem* item) {
  // "none" when there is no handler. A dialog gives its template id; a control window gives
  // "PARENTTEMPLATE:CTRLID", e.g. "300:1001", with 0 when it has no parent. Anything else gives
  // "other".
  if (!item) return "none";
  if (auto* dlg = dynamic_cast<CDialog*>(item)) return std::to_string(dlg->GetTemplateID());
  if (auto* wnd = dynamic_cast<CWnd*>(item)) {
    CWnd* parent = wnd->GetParent();
    return std::to_string(parent ? parent->GetTemplateID() : 0) + ":" + std::to_string(wnd->GetDlgCtrlID());
  }
  return "other";
}

std::string Snapped(CViewEventController& ev) {
  int type = 0;
  UINT key = 0;
  if (!ev.GetSnappedObject(type, key)) return "none";
  // SNAP_POINT prints "p K"; every other snapped type prints "m K".
  return std::string(type == CViewEventController::SNAP_POINT ? "p " : "m ") + std::to_string(key);
}

// The band is read as x, y, z triples separated by ";", and values short of a full triple are
// dropped. Six values give, for example, "0,0,0;1,2,0".
std::string Band(CViewEventController& ev) {
  const std::vector<double>& b = ev.GetBand();
  std::string out;
  for (size_t i = 0; i + 2 < b.size(); i += 3) out += (out.empty() ? "" : ";") + Pos(b[i], b[i + 1], b[i + 2]);
  return out.empty() ? "none" : out;
}

// Quotes and backslashes get a backslash, so a"b becomes "a\"b".
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Quoted tips separated by spaces; "none" when there are none.
std::string Tips(CViewEventController& ev) {
  std::string out;
  for (const std::string& t : ev.GetToolTips()) out += (out.empty() ? "" : " ") + Quoted(t);
  return out.empty() ? "none" : out;
}

Status ShowView(CScenarioContext& ctx) {
  I_ModelBase& view = View(ctx);
  CViewEventController& ev = Events(ctx);
  // Plan is tested first; a non-plan view is "analysis" in the analysis 3D mode and "3d"
  // otherwise.
  const char* kind = view.IsPlaneView() ? "plan" : view.IsADS3DViewMode() ? "analysis" : "3d";
  std::ostream& out = ctx.Out();
  out << "view " << kind << " story=" << view.GetStory() << " persp=" << (view.IsPerspectiveView() ? 1 : 0)
      << " ortho=" << (view.IsViewStateOn(I_ModelBase::VIEWSTATE_ORTHO) ? 1 : 0)
      << " paused=" << (view.IsPaused() ? 1 : 0) << '\n';
  out << "handler " << Who(ev.GetCurEventHandlerItem()) << '\n';
  double ux, uy, uz, gx, gy, gz;
  ev.GetPointer(ux, uy, uz, gx, gy, gz);
  out << "pointer " << Pos(ux, uy, uz) << " global " << Pos(gx, gy, gz) << " snapped " << Snapped(ev) << '\n';
  out << "band " << Band(ev) << '\n';
  out << "tooltips " << Tips(ev) << '\n';
  out << "selected";
  for (const KindName& k : kKinds) {
    CUIntArray keys;
    SelectedOfKind(view, k, keys);
    out << ' ' << k.name << '=' << Keys(keys);
  }
  out << '\n';
  // The highlighted point and member keys are static members of the view class, not state of this
  // view.
  out << "highlight point=" << I_ModelBase::PONTKEY << " member=" << I_ModelBase::MEMBKEY << '\n';
  out << "toolbar";
  for (UINT id : ctx.App().GetHostMainWnd().GetCheckedButtons()) out << ' ' << id;
  out << '\n';
  return Status::Ok();
}

Status ExpectHandler(CScenarioContext& ctx) {
  View(ctx);
  std::string who = Who(Events(ctx).GetCurEventHandlerItem());
  // An exact comparison against the format Who produces.
  return who == ctx.Arg(0).str() ? Status::Ok() : Status::Failed(CString(("handler " + who).c_str()));
}

Status ExpectSnapped(CScenarioContext& ctx) {
  View(ctx);
  std::string s = Snapped(Events(ctx));
  // The line's words are joined, so "p 5" written as two words matches "p 5".
  return s == ctx.Join(0).str() ? Status::Ok() : Status::Failed(CString(("snapped " + s).c_str()));
}

Status ExpectBand(CScenarioContext& ctx) {
  View(ctx);
  std::string b = Band(Events(ctx));
  // Exact text is tried first, which is how "none" matches.
  if (b == ctx.Arg(0).str()) return Status::Ok();
  // Compare number by number (1e-9 relative) when both are positions.
  const std::vector<double>& band = Events(ctx).GetBand();
  std::vector<double> want;
  std::string w = ctx.Arg(0).str();
  // Turning both separators into spaces lets strtod read the numbers in turn, so "0,0,0;1,2,0"
  // gives six values.
  for (char& c : w)
    if (c == ';' || c == ',') c = ' ';
  const char* p = w.c_str();
  char* end = nullptr;
  for (double v = std::strtod(p, &end); end != p; v = std::strtod(p, &end)) want.push_back(v), p = end;
  // Empty wants never match here. The tolerance is 1e-9 times the larger of 1 and |want|, so it is
  // 1e-9 near zero and 1e-6 at 1000.
  bool same = want.size() == band.size() && !want.empty();
  for (size_t i = 0; same && i < want.size(); ++i)
    same = std::fabs(want[i] - band[i]) <= 1e-9 * std::max(1.0, std::fabs(want[i]));
  return same ? Status::Ok() : Status::Failed(CString(("band " + b).c_str()));
}

Status ExpectTooltips(CScenarioContext& ctx) {
  View(ctx);
  const std::vector<std::string>& tips = Events(ctx).GetToolTips();
  // Tips must match in count and in order. A lone unquoted none means no tips, while a quoted
  // "none" is the literal text.
  bool same = (int)tips.size() == ctx.ArgCount();
  for (int i = 0; same && i < ctx.ArgCount(); ++i) same = tips[(size_t)i] == ctx.Arg(i).str();
  if (ctx.ArgCount() == 1 && ctx.Arg(0) == "none" && !ctx.Word(0).m_bQuoted) same = tips.empty();
  return same ? Status::Ok() : Status::Failed(CString(("tooltips " + Tips(Events(ctx))).c_str()));
}

Status ExpectSelected(CScenarioContext& ctx) {
  const KindName* k = FindKind(ctx.Arg(0));
  CUIntArray want, have;
  if (!k) return Status::Bad("not a kind: " + ctx.Arg(0));
  if (!ParseKeys(ctx, 1, want)) return Status::Bad("not keys: " + ctx.Join(1));
  SelectedOfKind(View(ctx), *k, have);
  // Both lists are sorted, so order does not matter but duplicates do: wanted 3,1 matches selected
  // 1,3, and "-" means nothing is selected.
  std::vector<UINT> a = want.vec(), b = have.vec();
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b ? Status::Ok() : Status::Failed(CString(("selected " + Keys(have)).c_str()));
}

Status ExpectHighlight(CScenarioContext& ctx) {
  UINT key = 0;
  if (ctx.Arg(0) != "point" && ctx.Arg(0) != "member") return Status::Bad("not point or member: " + ctx.Arg(0));
  if (!ctx.ArgUInt(1, key)) return Status::Bad("not a key: " + ctx.Arg(1));
  // The keys are read from the view class's static highlight keys.
  const UINT have = ctx.Arg(0) == "point" ? I_ModelBase::PONTKEY : I_ModelBase::MEMBKEY;
  return have == key ? Status::Ok() : Status::Failed(CString((ctx.Arg(0).str() + " " + std::to_string(have)).c_str()));
}

Status ExpectToolbar(CScenarioContext& ctx) {
  UINT id = 0;
  BOOL on = FALSE;
  if (!ctx.ArgUInt(0, id)) return Status::Bad("not an id: " + ctx.Arg(0));
  if (!Flag(ctx, 1, on)) return Status::Bad("not 0 or 1: " + ctx.Arg(1));
  // The button's checked state is compared against the 0 or 1 of the line.
  const BOOL have = ctx.App().GetHostMainWnd().IsToolbarButtonChecked(id);
  return have == on ? Status::Ok() : Status::Failed(CString(("toolbar " + std::to_string(have ? 1 : 0)).c_str()));
}

// ---- Dock bars ----

struct DockBars {
  int mode = 0;
  CString param;
  BOOL any = FALSE;
  CDockDlgBarBase::HOOK previous = nullptr;
  std::ostream* out = nullptr;
};
// The hook is a plain function with no context, so it reaches the session's record through this
// pointer.
DockBars* g_pDockBars = nullptr;

// Keeps only the latest notice, and echoes each one as "dockbar MODE PARAM" to the session's
// output.
void DockBarHook(int nMode, const void* pParam) {
  if (!g_pDockBars) return;
  g_pDockBars->mode = nMode;
  g_pDockBars->param = CDockDlgBarBase::Describe(nMode, pParam);
  g_pDockBars->any = TRUE;
  if (g_pDockBars->out) *g_pDockBars->out << "dockbar " << nMode << ' ' << g_pDockBars->param.str() << '\n';
}

// The session's dock bars: installed with the session's first view line and kept.
struct DockBarSlot {
  // The record lives in the session slot, so the hook writes into state owned by the session.
  DockBars bars;
  bool installed = false;
  // The replaced hook is put back only when the global still points at this slot's record.
  ~DockBarSlot() {
    if (installed && g_pDockBars == &bars) {
      CDockDlgBarBase::SetHook(bars.previous);
      g_pDockBars = nullptr;
    }
  }
};

}  // namespace

// Every session listens for dock bars from its start (the attribute pages open them).
void HostInstallDockBars(CHostSession& session) {
  // Runs once per session; later calls return at once.
  DockBarSlot& s = session.Slot<DockBarSlot>();
  if (s.installed) return;
  s.installed = true;
  s.bars.out = &session.Out();
  // SetHook returns the hook it replaces, which is kept so that the slot's destructor can restore
  // it.
  s.bars.previous = CDockDlgBarBase::SetHook(&DockBarHook);
  g_pDockBars = &s.bars;
}

namespace {

Status ExpectDockbar(CScenarioContext& ctx) {
  // Installing here means an expect before any view line reads an empty record and fails with
  // "dockbar none".
  HostInstallDockBars(ctx.Session());
  int mode = 0;
  if (!ctx.ArgInt(0, mode)) return Status::Bad("not a mode: " + ctx.Arg(0));
  const DockBars& b = ctx.Session().Slot<DockBarSlot>().bars;
  std::string have = b.any ? std::to_string(b.mode) + (b.param.IsEmpty() ? "" : " " + b.param.str()) : "none";
  // With one argument only the mode is compared. For example, after mode 3 with parameter "x y",
  // both "expect dockbar 3" and "expect dockbar 3 x y" pass.
  bool same = b.any && b.mode == mode && (ctx.ArgCount() == 1 || ctx.Join(1) == b.param);
  return same ? Status::Ok() : Status::Failed(CString(("dockbar " + have).c_str()));
}

// A command row with the same fields the other files pass to their registrars.
struct Row {
  const char* name;
  int minArgs, maxArgs;
  Status (*fn)(CScenarioContext&);
  const char* usage;
};
const Row kRows[] = {
    {"view plan", 0, 1, ViewPlan, "[STORY]"},
    {"view 3d", 0, 0, View3D, ""},
    {"view analysis", 0, 0, ViewAnalysis, ""},
    {"view ortho", 1, 1, ViewOrtho, "0|1"},
    {"view pause", 1, 1, ViewPause, "0|1"},
    {"view trline", 2, 2, ViewTrline, "KEY 0|1"},
    {"view mouse", 2, 3, ViewMouse, "X Y [Z]"},
    {"view press", 2, 3, ViewPress, "X Y [Z]"},
    {"view dblclick", 2, 3, ViewDblclick, "X Y [Z]"},
    {"view rpress", 2, 3, ViewRpress, "X Y [Z]"},
    {"view wheel", 1, 1, ViewWheel, "DELTA"},
    {"view key", 1, 1, ViewKey, "TAB|SHIFT+TAB|ESCAPE|RETURN|LEFT"},
    {"view select", 1, -1, ViewSelect, "points|members|nodes|elements|segments KEYS..."},
    {"view unselect", 0, 0, ViewUnselect, ""},
    {"view endselect", 0, 0, ViewEndselect, ""},
    {"toolbar", 2, 2, Toolbar, "ID 0|1"},
    {"show view", 0, 0, ShowView, ""},
    {"expect handler", 1, 1, ExpectHandler, "WHO"},
    {"expect snapped", 1, 2, ExpectSnapped, "p K|m K|none"},
    {"expect band", 1, 1, ExpectBand, "POSITIONS|none"},
    {"expect tooltips", 1, -1, ExpectTooltips, "TEXT..."},
    {"expect selected", 1, -1, ExpectSelected, "KIND KEYS...|-"},
    {"expect highlight", 2, 2, ExpectHighlight, "point|member K"},
    {"expect toolbar", 2, 2, ExpectToolbar, "ID 0|1"},
    {"expect dockbar", 1, -1, ExpectDockbar, "MODE [PARAM]"},
};

// The lambda runs once, during static initialisation, and registers every row of the table.
const bool s_registered = [] {
  for (const Row& r : kRows) CScenarioCommands::Register(r.name, r.minArgs, r.maxArgs, r.fn, r.usage);
  return true;
}();

}  // namespace
