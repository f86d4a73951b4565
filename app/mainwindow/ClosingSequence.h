#pragma once

// The main window's close as one sequence with a state. Every question (a folder still
// being pasted, unsaved measurements, texts the case database did not take, settings that
// cannot be written) is asked while everything still stands; Cancel on any of them leaves
// the program as it was, and what the answers chose (measurements dropped, the kept texts
// discarded, the paste stopped) is done only once all are answered, in the teardown.
// A close that asks nothing (SIGTERM, SIGINT) may come at any moment, also while a question
// is open: from then on nothing more is asked and the close goes on from where it stands.
// A close asked again while one is under way changes nothing: the one under way decides.
class ClosingSequence
{
public:
    enum class Stage {
        Open,          // no close under way
        Asking,        // the questions are asked; their boxes run event loops of their own
        Answered,      // all answered: waits for work that stops first (a folder paste)
        TearingDown,   // the module, the compare windows and the settings go; nothing is asked
        Closed,        // the window is closed
    };

    Stage stage() const { return m_stage; }
    // Nothing more is asked: a signal asked for the close.
    bool asksNothing() const { return m_asksNothing; }
    void askNothing() { m_asksNothing = true; }

    // Open -> Asking, with no answers yet.
    void beginAsking();
    // Asking -> Answered when every answer lets the program close, or nothing more is asked;
    // otherwise back to Open, with the answers forgotten. Answers whether it closes.
    bool answered(bool letsClose);
    // Answered -> TearingDown -> Closed.
    void tearDown();
    void closed();

    // The answer to the texts the case database did not take: left for the next start, or
    // discarded (applied in the teardown).
    bool discardsKeptTexts() const { return m_discardKeptTexts; }
    void discardKeptTexts() { m_discardKeptTexts = true; }

private:
    Stage m_stage = Stage::Open;
    bool m_asksNothing = false;
    bool m_discardKeptTexts = false;
};
