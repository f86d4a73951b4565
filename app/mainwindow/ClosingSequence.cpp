/*
 * Steps a close through its stages; each step asserts the stage it starts from, so callers must
 * keep the order.
 */
#include "app/mainwindow/ClosingSequence.h"

#include <QtGlobal>

void ClosingSequence::beginAsking()
{
    Q_ASSERT(m_stage == Stage::Open);
    m_stage = Stage::Asking;
    m_discardKeptTexts = false;
}

bool ClosingSequence::answered(bool letsClose)
{
    Q_ASSERT(m_stage == Stage::Asking);
    // askNothing may have been called while a box was open; a Cancel given there then no longer
    // stops the close.
    if (letsClose || m_asksNothing) {
        m_stage = Stage::Answered;
        return true;
    }
    m_stage = Stage::Open;
    m_discardKeptTexts = false;
    return false;
}

void ClosingSequence::tearDown()
{
    Q_ASSERT(m_stage == Stage::Answered);
    m_stage = Stage::TearingDown;
}

void ClosingSequence::closed()
{
    Q_ASSERT(m_stage == Stage::TearingDown);
    m_stage = Stage::Closed;
}
