#include "RandomRun.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include "AcceptedEdits.h"
#include "Disturbances.h"
#include "KeyMapping.h"
#include "afx/AfxScript.h"
#include "afx/CDialog.h"
#include "db/CDBDoc.h"
#include "db/DBClassIds.h"
#include "db/DB_CUpdateListener.h"
#include "host/CHostApp.h"
#include "host/CHostSession.h"
#include "host/CScenarioRunner.h"
#include "host/HostDialogs.h"
#include "NoChangeNoStep.h"
#include "RandomSource.h"
#include "StepChanges.h"
#include "UndoGivesBackItsStep.h"
#include "ShownCommit.h"
#include "UserActions.h"
#include "WindowViews.h"

namespace {

// Counts the transactions of the model database (undo and redo included).
class CTransactionCounter : public DB_CUpdateListener {
 public:
  int count = 0;
  void OnUpdate(CView*, LPARAM lHint, CObject*) override {
    if (lHint == DB_HINT_DATA_CHANGED) ++count;
  }
};

// A block of a modal window: its steps, drawn or replayed.
struct CBlock {
  CScript* steps = nullptr;
  bool draw = false;
  int budget = 0;
  int depth = 0;
  bool drain = false;  // the opener's: the runner queued its own empty block behind it
  bool taken = false;
};

constexpr int kMaxDepth = 2;        // nested modal windows drawn below the opened one
constexpr int kNestedSteps = 6;     // the actions drawn on a nested window
constexpr int kStarPercent = 4;     // a `modal *` block queued before an action
constexpr int kMaxUndo = 100000;
// The disturbances' dice: the run's seed, apart from the user's.
constexpr std::uint64_t kDisturbSeed = 0x9E3779B97F4A7C15ull;
// The commits as shown draw from a stream of their own, so that the user's steps of a seed
// stay what they were without them.
constexpr std::uint64_t kShownSeed = 0xC2B2AE3D27D4EB4Full;

// The settings written plainly: undo leaves them as they are.
CModelSnapshot WithoutUnundoable(CModelSnapshot snap) {
  std::erase_if(snap, [](const auto& table) { return CDisturbances::WrittenPlainly(table.first); });
  return snap;
}

}  // namespace

struct CRandomRun::CState {
  CRunOptions opt;
  CRandomSource rnd;
  CModelInvariants invariants;
  CAcceptedEdits edits;
  bool editsStarted = false;
  int modalDepth = 0;  // modal windows open
  CRunResult result;

  std::ostringstream out;
  CScenarioRunner runner;
  std::unique_ptr<CHostApp> app;
  std::unique_ptr<CHostSession> session;
  CTransactionCounter counter;
  // The relations of the undo steps, told every transaction (StepChanges.h).
  CUndoGivesBackItsStep undoRelation;
  CNoChangeNoStep noChangeRelation;
  CStepChanges steps;
  int checkedAt = 0;
  bool stop = false;
  int left = 0;  // the actions the run may still draw
  CModelSnapshot start;
  std::vector<std::shared_ptr<CBlock>> stars;  // `modal *` blocks queued inside blocks
  CRandomSource disturbRnd;
  CRandomSource shownRnd;
  CShownCommit::CPending shownPending;  // input of the user's not yet written, per window
  std::set<const void*> skipped;  // disturbances no longer neutral where a replay met them
  // The user's undo and redo steps still ahead in a disturbed play: a renumber by another
  // writer goes into the undo history, which they would then walk differently.
  int undoAhead = 0;
  // The user's steps still ahead that type a number: a one-way unit switch waits for none.
  int typingAhead = 0;
  // The user's steps still ahead that type, choose or select: a renumber and a copy taking
  // the freed key waits for none (they name records by number or by place).
  int pickingAhead = 0;
  int undoFloor = -1;  // the undo steps of the starting model (-1: before the user's first step)

  explicit CState(const CRunOptions& o)
      : opt(o),
        rnd(o.seed),
        invariants(o.tempPath, o.refs),
        disturbRnd(o.seed ^ kDisturbSeed),
        shownRnd(o.seed ^ kShownSeed) {}

  // The script a modal window takes: its block, one step at a time.
  struct CDialogScript {
    CState* s;
    std::shared_ptr<CBlock> block;
    void operator()(CDialog& dlg) const { s->RunBlock(dlg, *block); }
  };

  // ---- running lines ----

  void RunText(const std::string& text) {
    CScenarioBlock lines;
    CScenarioStatus st = CScenarioRunner::Parse("random", text.c_str(), app->GetStrings(), lines);
    if (st.IsOk()) st = runner.RunLines(*session, lines);
    if (st.IsOk() && session->HasPendingStatus()) st = session->TakePendingStatus();
    if (!st.IsOk() && result.badLine.empty()) {
      result.badLine = text + ": " + st.GetText().str();
      stop = true;
    }
    ++result.lines;
  }

  void Exec(CScriptStep& step) {
    if (stop) return;
    if (step.disturbance) {
      Disturb(step);
      return;
    }
    if (!opt.scriptPath.empty() && !opt.replay) {
      std::ofstream file(opt.scriptPath, std::ios::trunc);
      SaveScript(result.script, file);
    }
    CAcceptedEdits::StepKind kind = CAcceptedEdits::INPUT;
    HWND window = nullptr;  // the window the step acts on, if any
    std::string view;       // what it showed before the step
    const bool tracked = !step.fixed && opt.checks;
    if (!step.fixed) {
      if (tracked) StartEdits();
      CDialog* dlg = HostGetCurrentDialog(*session);
      window = dlg ? dlg->m_hWnd : nullptr;
      if (tracked) kind = CAcceptedEdits::KindOf(step.line, dlg, modalDepth > 0);
      if (opt.views && Open(dlg)) view = CWindowViews::Of(dlg);
    }
    if (step.isBlock && step.line == "modal *") {
      QueueBlock(step, false);
    } else if (step.isBlock) {
      auto block = QueueBlock(step, true);
      RunText(step.line + "\nend");
      if (!block->taken) Unqueue(block);  // the name opened nothing
    } else if (CShownCommit::IsStep(step.line)) {
      // A commit as shown gives nothing new; replayed where it no longer is one, its lines
      // are the user's input.
      if (!RunShown(step.line, window)) kind = CAcceptedEdits::INPUT;
      else if (tracked) kind = CAcceptedEdits::COMMIT;
    } else {
      RunText(step.line);
      if (step.fixed && step.line == "new sample") Started();
    }
    const bool stillOpen = window && ::IsWindow(window) && ::IsWindowVisible(window);
    if (!view.empty() && !stillOpen) result.views.push_back(view);  // the step ended it
    if (!tracked) return;
    kind = CAcceptedEdits::AsTheWindowTookIt(kind, stillOpen);
    const bool wrote = CheckIfChanged(step.line, kind);
    edits.Ran(kind, wrote, &step);
    shownPending.Ran(window, HostGetCurrentDialog(*session), step.line, kind, wrote);
  }

  // A window committed as it shows (ShownCommit.h), checked while the run checks and the
  // window holds no input of the user's; false when its lines no longer take back what the
  // window shows.
  bool RunShown(const std::string& lines, HWND window) {
    CDialog* dlg = HostGetCurrentDialog(*session);
    const bool shown = CShownCommit::StillShown(dlg, lines);
    const bool check = shown && opt.checks && CDBDoc::m_pDBDoc && !shownPending.Any(window);
    CShownCommit::CBefore before;
    if (check) before = CShownCommit::Before(*CDBDoc::m_pDBDoc, app->GetMessages(), dlg);
    RunText(lines);
    CViolation v;
    const bool ended = !(window && ::IsWindow(window) && ::IsWindowVisible(window));
    if (check && !stop && CDBDoc::m_pDBDoc &&
        CShownCommit::Changed(before, *CDBDoc::m_pDBDoc, app->GetMessages(), ended, v))
      Judge({v});
    return shown;
  }

  // A disturbance of a pair's second play, when it is still neutral here.
  void Disturb(CScriptStep& step) {
    MarkUndoFloor();
    if (!CDBDoc::m_pDBDoc || !CDisturbances::StillNeutral(*CDBDoc::m_pDBDoc, step.line, undoFloor)) {
      skipped.insert(&step);
      return;
    }
    if (CDisturbances::IsRenumber(step.line)) {
      Renumber(step.line);
      return;
    }
    RunText(step.line);
    if (CDisturbances::IsOneWay(step.line)) result.unitsSwitched = true;
  }

  // A renumber and the copy taking the freed key: the copy only once the renumber was
  // taken (a record in use keeps its key).
  void Renumber(const std::string& lines) {
    const size_t nl = lines.find('\n');
    std::istringstream in(lines.substr(0, nl));
    std::string word;
    CRenumbered r;
    in >> word >> r.table >> r.from >> r.to;
    RunText(lines.substr(0, nl));
    CDBDoc* doc = CDBDoc::m_pDBDoc;
    if (stop || !doc || !doc->HasRecord(r.table.c_str(), r.to) || doc->HasRecord(r.table.c_str(), r.from)) return;
    if (nl != std::string::npos) RunText(lines.substr(nl + 1));
    r.extra = doc->HasRecord(r.table.c_str(), r.from);
    result.renumbers.push_back(r);
  }

  // The steps of a list, replayed; in a disturbed play, a disturbance drawn before a step
  // of the user's now and then, and put in the list before it.
  void ExecList(CScript& list) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (!it->fixed) MarkUndoFloor();
      if (opt.disturb && !stop && !it->fixed && !it->disturbance && CDBDoc::m_pDBDoc && !start.empty() &&
          disturbRnd.Percent(opt.disturbPercent)) {
        const bool renumber = undoAhead == 0 && pickingAhead == 0 && result.renumbers.empty() && disturbRnd.Percent(25);
        const std::string lines =
            renumber ? CDisturbances::DrawRenumber(*CDBDoc::m_pDBDoc, disturbRnd)
                     : CDisturbances::Draw(*CDBDoc::m_pDBDoc, start, disturbRnd, undoFloor, typingAhead == 0);
        if (!lines.empty()) Exec(*list.insert(it, CScriptStep{lines, false, false, {}, true}));
      }
      if (IsUndoOrRedo(*it)) --undoAhead;
      if (TypesNumber(*it)) --typingAhead;
      if (Picks(*it)) --pickingAhead;
      Exec(*it);
    }
  }

  // The starting model's undo steps, taken at the first step after it.
  void MarkUndoFloor() {
    if (undoFloor < 0 && CDBDoc::m_pDBDoc) undoFloor = CDBDoc::m_pDBDoc->GetModelDB()->GetUndoCount();
  }

  static bool IsUndoOrRedo(const CScriptStep& step) {
    return !step.disturbance && !step.fixed && (step.line == "undo" || step.line == "redo");
  }
  static bool TypesNumber(const CScriptStep& step) {
    static const char* const kTyping[] = {"type ", "cell ", "paste ", "prop "};
    return !step.disturbance && !step.fixed && AnyLine(step.line, [](const std::string& line) {
      for (const char* t : kTyping)
        if (line.rfind(t, 0) == 0) return line.find_first_of("0123456789") != std::string::npos;
      return false;
    });
  }
  static bool Picks(const CScriptStep& step) {
    static const char* const kPicking[] = {"type ", "cell ", "paste ", "prop ", "choose ", "select ", "rows "};
    return !step.disturbance && !step.fixed && AnyLine(step.line, [](const std::string& line) {
      for (const char* t : kPicking)
        if (line.rfind(t, 0) == 0) return true;
      return false;
    });
  }
  // A step's line, or each line of a commit as shown: that step types back what the window
  // shows in the plain play, which a replay after a one-way unit switch or a renumber takes
  // as the user's input.
  template <class F>
  static bool AnyLine(const std::string& text, F test) {
    if (!CShownCommit::IsStep(text)) return test(text);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      const size_t first = line.find_first_not_of(' ');
      if (first != std::string::npos && test(line.substr(first))) return true;
    }
    return false;
  }
  static int CountTyping(const CScript& script, bool (*counts)(const CScriptStep&) = TypesNumber) {
    int n = 0;
    for (const CScriptStep& step : script) n += (counts(step) ? 1 : 0) + CountTyping(step.block, counts);
    return n;
  }
  static int CountUndoOrRedo(const CScript& script) {
    int n = 0;
    for (const CScriptStep& step : script) n += (IsUndoOrRedo(step) ? 1 : 0) + CountUndoOrRedo(step.block);
    return n;
  }

  CScriptStep& Append(CScript& where, const std::string& line, bool isBlock = false) {
    where.push_back(CScriptStep{line, isBlock, false, {}, false});
    return where.back();
  }
  void Draw(CScript& where, const std::string& line) { Exec(Append(where, line)); }

  // Queues the user's part in the next modal window: the step's block, drawn when the run
  // draws (the opener's with the run's budget, a nested one with a few actions).
  std::shared_ptr<CBlock> QueueBlock(CScriptStep& step, bool opener, int depth = 0) {
    auto b = std::make_shared<CBlock>();
    b->steps = &step.block;
    b->draw = opt.replay == nullptr;
    b->budget = opener ? opt.steps : kNestedSteps;  // and no more than the run has left
    b->depth = depth;
    b->drain = opener;
    if (!opener) stars.push_back(b);
    AfxQueueDialogScript(CDialogScript{this, b});
    return b;
  }

  static void Unqueue(const std::shared_ptr<CBlock>& b) {
    std::vector<AFX_DIALOG_SCRIPT> keep;
    AFX_DIALOG_SCRIPT f;
    while (AfxTakeDialogScript(f)) {
      const CDialogScript* d = f.target<CDialogScript>();
      if (!(d && d->block == b)) keep.push_back(f);
    }
    for (AFX_DIALOG_SCRIPT& k : keep) AfxQueueDialogScript(k);
  }

  static bool Open(CWnd* w) { return w && w->m_hWnd && w->IsWindowVisible(); }

  void RunBlock(CDialog& dlg, CBlock& b) {
    b.taken = true;
    ++modalDepth;
    if (b.drain) {  // the runner's own block for the line, which this one stands for
      AFX_DIALOG_SCRIPT f;
      while (AfxTakeDialogScript(f)) {
      }
    }
    CDialog* previous = session->m_pDialog;
    session->m_pDialog = &dlg;
    // What the window wrote as it opened is the opening's, not the first action's.
    CheckIfChanged("(the window opened)", CAcceptedEdits::COMMIT);
    const size_t mark = stars.size();
    if (b.draw) {
      for (int i = 0; i < b.budget && left > 0 && !stop && Open(&dlg); ++i) DrawAction(*b.steps, &dlg, b.depth);
      if (!stop && Open(&dlg)) Draw(*b.steps, CUserActions::Closing(rnd));
    } else {
      ExecList(*b.steps);
    }
    if (opt.views && !stop && Open(&dlg)) result.views.push_back(CWindowViews::Of(&dlg));  // ended after its block
    for (size_t i = mark; i < stars.size(); ++i)
      if (!stars[i]->taken) Unqueue(stars[i]);
    stars.resize(mark);
    session->m_pDialog = previous;
    --modalDepth;
  }

  // One drawn action on the window (a `modal *` block first, now and then).
  void DrawAction(CScript& where, CWnd* dlg, int depth) {
    --left;
    if (depth < kMaxDepth && rnd.Percent(kStarPercent)) {
      CScriptStep& star = Append(where, "modal *", true);
      QueueBlock(star, false, depth + 1);
    }
    if (opt.checks && shownRnd.Percent(opt.shownPercent) && !shownPending.Any(dlg ? dlg->m_hWnd : nullptr)) {
      const std::string shown = CShownCommit::Draw(dlg, shownRnd);
      if (!shown.empty()) return Draw(where, shown);
    }
    CActionWeights w;
    if (opt.entry.kind == CDialogEntry::CREATE || opt.entry.name == "CToolsDlg") w.view = 25;
    for (const std::string& line : CUserActions::Next(dlg, rnd, w)) Draw(where, line);
  }

  // ---- checks ----

  void Started() {
    if (!CDBDoc::m_pDBDoc) return;
    start = CModelInvariants::Snapshot(*CDBDoc::m_pDBDoc->GetModelDB());
    counter.ConnectDB(CDBDoc::m_pDBDoc->GetModelDB());
    if (opt.checks) steps.Start(*CDBDoc::m_pDBDoc->GetModelDB(), {&undoRelation, &noChangeRelation});
    checkedAt = counter.count;
  }

  // The accepted edits are followed from the model the user's first step finds.
  void StartEdits() {
    if (editsStarted || !counter.GetConnectedDB()) return;
    edits.Start(CModelInvariants::Snapshot(*counter.GetConnectedDB()));
    editsStarted = true;
  }

  // After the step (line, kind), or at the end of the run (no line).
  // True when the model changed.
  bool CheckIfChanged(const std::string& line = std::string(), CAcceptedEdits::StepKind kind = CAcceptedEdits::INPUT) {
    if (stop || !opt.checks || counter.count == checkedAt || !counter.GetConnectedDB()) return false;
    checkedAt = counter.count;
    Check(line, kind);
    return true;
  }

  void Check(const std::string& line = std::string(), CAcceptedEdits::StepKind kind = CAcceptedEdits::INPUT) {
    ++result.checks;
    const DB_CDataBase& db = *counter.GetConnectedDB();
    const CModelSnapshot snap = CModelInvariants::Snapshot(db);
    std::vector<CViolation> found;
    invariants.Check(db, snap, found);
    steps.Take(found);
    if (editsStarted) edits.Changed(snap, line, kind, found);
    Judge(found);
  }

  void Judge(const std::vector<CViolation>& found) {
    for (const CViolation& v : found) {
      const CKnownFault* k = CKnownFaults::Explain(opt.known, v);
      if (!k) {
        result.failed = true;
        result.violation = v;
        stop = true;
        return;
      }
      bool seen = false;
      for (const auto& [name, example] : result.known) seen = seen || name == k->name;
      if (!seen) result.known.emplace_back(k->name, v.Describe());
      if (k->endsRun) {
        result.endedAtKnown = true;
        stop = true;
      }
    }
  }

  void UndoToStart() {
    DB_CDataBase* db = counter.GetConnectedDB();
    if (!db || !CDBDoc::m_pDBDoc) return;
    while (db->CanUndo() && result.undoSteps < kMaxUndo && CDBDoc::m_pDBDoc->Undo()) ++result.undoSteps;
    std::vector<CViolation> found;
    steps.Take(found);  // each undo gave back its step alone
    Judge(found);
    if (stop) return;
    CViolation v;
    if (CModelInvariants::Differ(WithoutUnundoable(start), WithoutUnundoable(CModelInvariants::Snapshot(*db)), v,
                                 "start", "undone")) {
      v.kind = CViolation::UNDO_DIFFERS;
      Judge({v});
    }
  }

  // ---- the run ----

  // The starting model, then the window opened and used until the run's actions are
  // spent: a window that ends before (its OK, its Close) is opened again.
  void DrawRun() {
    CScript& top = result.script;
    for (const std::string& line : StartLines()) {
      CScriptStep& s = Append(top, line);
      s.fixed = true;
      Exec(s);
    }
    left = opt.steps;
    do {
      const int before = left;
      if (!DrawWindow(top) || left == before) break;  // it did not open, or took nothing
    } while (left > 0 && !stop);
  }

  // Opens the window once and uses it; false when it did not open.
  bool DrawWindow(CScript& top) {
    const std::string open = opt.entry.OpenLine(rnd);
    if (opt.entry.IsBlock()) {
      CScriptStep& step = Append(top, open, true);
      Exec(step);
      return !step.block.empty();
    }
    Draw(top, open);
    CDialog* d = HostGetCurrentDialog(*session);
    if (!Open(d)) return false;
    while (left > 0 && !stop && Open(d = HostGetCurrentDialog(*session))) DrawAction(top, d, 0);
    if (!stop && HostGetCurrentDialog(*session)) Draw(top, "close");
    return true;
  }

  void Replay() {
    result.script = *opt.replay;
    undoAhead = CountUndoOrRedo(result.script);
    typingAhead = CountTyping(result.script);
    pickingAhead = CountTyping(result.script, Picks);
    ExecList(result.script);
    if (!skipped.empty()) result.script = Without(result.script, skipped);
  }

  // The script without the steps listed, inside blocks too.
  static CScript Without(const CScript& script, const std::set<const void*>& drop) {
    CScript out;
    for (const CScriptStep& step : script) {
      if (drop.count(&step)) continue;
      out.push_back(CScriptStep{step.line, step.isBlock, step.fixed, Without(step.block, drop), step.disturbance});
    }
    return out;
  }

  // Judges the run's first suspects by replaying its lines without their pending inputs
  // (after the run, in a host of its own); the first such replay that fails is this run's
  // failure.
  void JudgeSuspects() {
    const std::vector<CAcceptedEdits::CSuspect>& suspects = edits.Suspects();
    result.suspects = (int)suspects.size();
    if (result.failed || !result.badLine.empty()) return;
    for (size_t i = 0; i < suspects.size() && (int)i < opt.suspectsJudged; ++i) {
      const CScript without =
          Without(result.script, std::set<const void*>(suspects[i].pending.begin(), suspects[i].pending.end()));
      CRunOptions o = opt;
      o.replay = &without;
      o.suspectsJudged = 0;
      CRunResult r = CRandomRun(o).Run();
      for (const auto& k : r.known)
        if (std::none_of(result.known.begin(), result.known.end(), [&](const auto& m) { return m.first == k.first; }))
          result.known.push_back(k);
      if (!r.failed) continue;
      r.suspects = result.suspects;
      r.byReplayWithout = true;
      r.known = result.known;
      result = std::move(r);
      return;
    }
  }
};

CRandomRun::CRandomRun(const CRunOptions& options) : m(std::make_unique<CState>(options)) {}
CRandomRun::~CRandomRun() = default;

const std::vector<std::string>& CRandomRun::StartLines() {
  static const std::vector<std::string> lines = {
      "new sample",
      // Points on 1F (story 3) and 2F above them; two on Tower2's 3F.
      "put PONT 1 x=0 y=0 storyKey=3", "put PONT 2 x=6 y=0 storyKey=3", "put PONT 3 x=6 y=6 storyKey=3",
      "put PONT 4 x=0 y=6 storyKey=3", "put PONT 5 x=12 y=0 storyKey=3", "put PONT 6 x=12 y=6 storyKey=3",
      "put PONT 7 x=0 y=0 storyKey=4", "put PONT 8 x=6 y=0 storyKey=4", "put PONT 9 x=0 y=0 storyKey=9",
      "put PONT 10 x=6 y=0 storyKey=9", "put PONT 11 x=3 y=3 storyKey=3",
      // A column, beams, a wall with two openings, a slab, a brace, a beam of Tower2.
      "put MBTP 1 value[0]=2 value[1]=1",
      "put MEMB 1 type=101 storyKey=3 points=1,7 sectKey=1",
      "put MEMB 2 type=201 storyKey=3 points=1,2 sectKey=2 dsgnKey=1",
      "put MEMB 3 type=201 storyKey=3 points=2,3 sectKey=3",
      "put MEMB 4 type=202 storyKey=3 points=3,4 thikKey=2",
      "put MEMB 5 type=301 storyKey=3 points=1,2,3,4 thikKey=1",
      "put MEMB 6 type=206 storyKey=3 points=2,5 sectKey=3",
      "put MEMB 7 type=201 storyKey=9 points=9,10 sectKey=3 matlKey=4",
      "put MEMB 8 type=201 storyKey=3 points=5,6 sectKey=2",
      "put TWOP 1 name=W1 dim1=1.2 dim2=2.1 dim3=0.9", "put TWOP 2 name=D1 dim1=0.9 dim2=2.1 dim3=0",
      "put AWOP 4 twop=1,2 pos=3,0.5",
      // Data assigned to members and points.
      "put MASG 2 release=3 momFlag=1 momFact=0.7", "put MASG 5 slabLoadFlag=1 slabDead=2 slabLive=0.5",
      "put PASG 1 support=111000 link=2", "put SDIR 5 mode=1 angle=30", "put SLTP 1 name=Office dead=1.5 live=2",
      "put LFEG 1 code[0]=2 code[1]=3 code[2]=2", "put PREL 1 memb=2 lfeg=1", "put UCCF 1 memb=3 factor=1.1",
      // A load case of the user's (the sample's two are kept), loads on members and points,
      // member load types and their assignment.
      "put STLD 3 number=3 name=WX type=W desc=Wind",
      "put CMLD 1 memb=1 loadCase=1 loadType=1 v[0]=10", "put CMLD 2 memb=6 loadCase=3 loadType=1 v[0]=2",
      "put LNLD 1 memb=2 loadCase=2 loadType=3 p[1]=1 v[0]=5 v[1]=5",
      "put PTLD 1 pont=3 loadCase=1 kind=0 n=2 v[2]=-10", "put PTLD 2 pont=4 loadCase=2 kind=1 n=1 v[0]=0.01",
      "put PTLD 3 pont=5 loadCase=3 kind=0 n=0 v[0]=1",
      "put NAME 3 name=B1 type=201", "put NAME 4 name=S3 type=301", "put NSBL 4 DL=2 LL=1.5 description=Office",
      "put LDTP 1 name=BeamLoad kind=1 items[0].loadCase=1 items[0].value=3 items[1].loadCase=2 items[1].value=1.5 "
      "items[2].loadCase=3 items[2].value=0.8",
      "put MBLD 1 name=3 plan=3 loadType=1", "put BLTP 1 name=Wall dead=5 live=0",
      // Wind outlines, groups, links, analysis settings.
      "put OTLN 1 name=A startStory=3 endStory=5 points=1,2,3", "put LWRD 1 startStory=3 endStory=4 points=2,3",
      "put GRUP 1 name=Core points=1,2 members=1,2", "put BNGR 1 name=Base", "put NLLP 1 name=L1 linFlags=100000",
      "put NLNK 1 pt1=5 pt2=6 nllp=1", "put PDEL 1 count=3 entry[0].lc=1 entry[0].factor=1 entry[1].lc=2 entry[1].factor=0.5 entry[2].lc=3 "
      "entry[2].factor=0.2",
      "view plan 3",
  };
  return lines;
}

CScript CRandomRun::WithoutDisturbances(const CScript& script) {
  CScript out;
  for (const CScriptStep& step : script)
    if (!step.disturbance)
      out.push_back(CScriptStep{step.line, step.isBlock, step.fixed, WithoutDisturbances(step.block), false});
  return out;
}

namespace {

CRunResult RunPair(const CRunOptions& opt) {
  CRunOptions first = opt;
  first.pair = false;
  first.views = true;
  CScript plain;
  if (opt.replay) {
    plain = CRandomRun::WithoutDisturbances(*opt.replay);
    first.replay = &plain;
    first.checks = false;
    first.suspectsJudged = 0;
  }
  CRunResult a = CRandomRun(first).Run();
  if (a.failed || !a.badLine.empty() || a.endedAtKnown) return a;
  CRunOptions second = first;
  second.replay = opt.replay ? opt.replay : &a.script;
  second.checks = false;
  second.suspectsJudged = 0;
  second.disturb = opt.replay == nullptr;
  second.scriptPath.clear();
  CRunResult b = CRandomRun(second).Run();
  for (const auto& k : b.known)
    if (std::none_of(a.known.begin(), a.known.end(), [&](const auto& m) { return m.first == k.first; }))
      a.known.push_back(k);
  if (b.failed || !b.badLine.empty()) {
    b.known = a.known;
    return b;
  }
  CRunResult r = std::move(a);
  r.script = std::move(b.script);
  r.lines += b.lines;
  CViolation v;
  // After a one-way unit switch the windows show other units: the model alone is compared,
  // its reals within the switch's rounding.
  const double tolerance = b.unitsSwitched ? CDisturbances::kOneWayTolerance : 0.0;
  // After a renumber the windows show the new number: the model alone is compared, the
  // plain play's with the key mapped, the disturbed play's without the copy.
  CModelSnapshot plainEnd = r.endModel, disturbedEnd = b.endModel;
  for (const CRenumbered& n : b.renumbers) {
    plainEnd = CKeyMapping::Mapped(plainEnd, n, opt.refs);
    disturbedEnd = CKeyMapping::WithoutExtra(disturbedEnd, n);
  }
  const bool modelOnly = b.unitsSwitched || !b.renumbers.empty();
  if (!CModelInvariants::Differ(plainEnd, disturbedEnd, v, "plain", "disturbed", tolerance) &&
      (modelOnly || !CWindowViews::Differ(r.views, b.views, v, "plain", "disturbed")))
    return r;
  v.kind = CViolation::DISTURBED;
  v.text = "in " + opt.entry.name + ": " + v.text;
  if (const CKnownFault* k = CKnownFaults::Explain(opt.known, v)) {
    if (std::none_of(r.known.begin(), r.known.end(), [&](const auto& m) { return m.first == k->name; }))
      r.known.emplace_back(k->name, v.Describe());
    return r;
  }
  r.failed = true;
  r.violation = v;
  return r;
}

}  // namespace

CRunResult CRandomRun::Run() {
  if (m->opt.pair) return RunPair(m->opt);
  CState& s = *m;
  s.app = std::make_unique<CHostApp>();
  s.session = std::make_unique<CHostSession>(*s.app, s.out, s.runner);
  s.app->SetOutput(&s.out);
  if (s.opt.replay) s.Replay();
  else s.DrawRun();
  if (s.opt.views && !s.stop) {  // the windows still open, and the model, at the end
    CDialog* d = HostGetCurrentDialog(*s.session);
    if (CState::Open(d)) s.result.views.push_back(CWindowViews::Of(d));
    if (s.counter.GetConnectedDB()) s.result.endModel = CModelInvariants::Snapshot(*s.counter.GetConnectedDB());
  }
  if (!s.stop && s.opt.checks) {
    s.CheckIfChanged();
    if (!s.stop && s.result.checks == 0 && s.counter.GetConnectedDB()) s.Check();
  }
  if (!s.stop && s.opt.checks) s.UndoToStart();
  AfxClearScriptQueue();
  s.counter.DisconnectDB();
  s.steps.DisconnectDB();
  s.session.reset();
  s.app->SetOutput(nullptr);
  s.app.reset();
  s.result.output = s.out.str();
  s.JudgeSuspects();
  return s.result;
}
