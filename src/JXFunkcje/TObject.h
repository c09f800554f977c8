#pragma once
// The common polymorphic root of objects that a string list can carry and free.
class TObject {
public:
    TObject() = default;
    virtual ~TObject() noexcept(false) = default;
};
