/*
 * One mutex makes each call atomic by itself, but not a HasSeqIn followed by a ClearSeq.
 */
#include "facade/OperSequence.h"

namespace Vicore {

void COperSequence::InsertSeq(int iSequence)
{
    const std::lock_guard lock(m_mutex);
    if (iSequence > 0)
        m_setPending.insert(iSequence);
}

bool COperSequence::HasSeqIn(int iSequence) const
{
    const std::lock_guard lock(m_mutex);
    return m_setPending.count(iSequence) != 0;
}

bool COperSequence::ClearSeq(int iSequence)
{
    const std::lock_guard lock(m_mutex);
    // When two threads clear the same number, only one gets true.
    return m_setPending.erase(iSequence) != 0;
}

void COperSequence::Clear()
{
    const std::lock_guard lock(m_mutex);
    m_setPending.clear();
}

} // namespace Vicore
