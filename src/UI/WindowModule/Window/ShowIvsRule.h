#pragma once

namespace WindowModule {

/// What a control asks its window before it has analysis rules drawn over the picture.
class IShowIvsRule
{
public:
    virtual bool CanShowIvsRule() const = 0;
    virtual bool IsIvsRuleForced() const = 0;
    virtual bool CanShowIvsTarget() const = 0;

protected:
    ~IShowIvsRule() = default;
};

} // namespace WindowModule
