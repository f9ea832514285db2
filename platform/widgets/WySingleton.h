#pragma once

namespace WYGUI {

/// One process-wide object of class T, created on first use by whichever thread asks first.
/// T may derive from this template; if its constructor is private it befriends it.
template <typename T>
class WySingleton
{
public:
    static T& Instance()
    {
        static T instance;
        return instance;
    }

protected:
    WySingleton() = default;
    virtual ~WySingleton() = default;
};

} // namespace WYGUI
