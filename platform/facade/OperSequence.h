#pragma once

#include <mutex>
#include <set>

namespace Vicore {

/// The sequence numbers of one owner's requests, by which it tells its own answers from those of others. Any thread
/// may use it.
class COperSequence
{
public:
    /// Numbers below 1 stand for refused requests and are ignored.
    void InsertSeq(int iSequence);
    /// Does not forget the number: a request may be answered more than once.
    bool HasSeqIn(int iSequence) const;
    /// Returns whether the number was there.
    bool ClearSeq(int iSequence);
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::set<int> m_setPending;
};

} // namespace Vicore
