#pragma once

#include "logic/Service.h"
#include "logic/group/Group.h"

#include <map>
#include <mutex>

namespace Logic {

/// Has the site check that the session's user may see a channel or device, and throws NoPermission otherwise.
void RequireVisible(const CSession& session, const std::string& strId);
bool IsVisible(const CSession& session, const std::string& strId);
/// The video channels linked to a channel, or else to its device, that the user may see.
std::vector<std::string> LinkedCameras(const CSession& session, const std::string& strId);

/// Runs `work` at once on the site of another session, and throws what that refuses with.
void CallSession(int iSessionId, const std::function<void(const CSession&, Site::CSite&)>& work);

std::string PercentDecoded(const std::string& strText);

/// The answers to the latest requests, for the caller to fetch by sequence number. Any thread may use it.
template <class Answer>
class CAnswers
{
public:
    void Keep(int iSequence, Answer answer)
    {
        const std::lock_guard lock(m_mutex);
        m_mapAnswers[iSequence] = std::move(answer);
        if (m_mapAnswers.size() > Capacity)
            m_mapAnswers.erase(m_mapAnswers.begin());
    }

    /// Returns the result code.
    int Fetch(int iSequence, Answer& answer) const
    {
        const std::lock_guard lock(m_mutex);
        const auto kept = m_mapAnswers.find(iSequence);
        if (kept == m_mapAnswers.end())
            return ResultCode::NotFound;
        answer = kept->second;
        return ResultCode::Success;
    }

    /// An empty answer when there is none.
    Answer Get(int iSequence) const
    {
        Answer answer{};
        Fetch(iSequence, answer);
        return answer;
    }

private:
    static constexpr std::size_t Capacity = 64;

    mutable std::mutex m_mutex;
    std::map<int, Answer> m_mapAnswers;
};

/// A service whose unasked notices the site publishes ready-made, as the interface's own `Param`.
template <class Interface>
class CDeviceService : public CService<Interface>
{
public:
    using Param = typename CService<Interface>::Param;
    using CService<Interface>::CService;

    void Start() override
    {
        this->template Subscribe<Param>([this](Param notice) {
            if (Admit(notice))
                this->Notify(std::move(notice));
        });
    }

protected:
    /// Whether the user is to hear a notice of the site. Also fills in what the site cannot know, such as the session.
    virtual bool Admit(Param&) { return true; }

    /// For Admit: the common case of a notice that may be about a channel.
    template <class Notice>
    bool AdmitForChannel(Notice& notice) const
    {
        notice.iSessionId = this->Session().Id();
        return notice.strChannelId.empty() || IsVisible(this->Session(), notice.strChannelId);
    }

    template <class Kind>
    Param Notice(Kind eKind) const
    {
        Param notice;
        notice.eKind = eKind;
        notice.iSessionId = this->Session().Id();
        return notice;
    }

    template <class Kind>
    Param Notice(Kind eKind, const std::string& strChannelId) const
    {
        Param notice = Notice(eKind);
        notice.strChannelId = strChannelId;
        return notice;
    }

    /// What `read` gets from the site, at once; an empty value when the site refuses or cannot be reached.
    template <class Reader>
    auto Read(Reader read) const
    {
        std::invoke_result_t<Reader, Site::CSite&> value{};
        this->Session().Call([&](Site::CSite& site) { value = read(site); });
        return value;
    }

    std::string UserName() const { return this->Session().User().strName; }
};

} // namespace Logic
