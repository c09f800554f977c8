#pragma once
// An object freed together with the last reference to its interface, unless it was detached or
// already freed on purpose.
#include "TypyPolBazowe/Obiekty/Interfejsy.h"

// {B700C540-5F03-4858-815C-3549FA861A33}
constexpr TGUID IID_IAutoFree = {
    0xB700C540, 0x5F03, 0x4858, {0x81, 0x5C, 0x35, 0x49, 0xFA, 0x86, 0x1A, 0x33}};

class IAutoFree : public IInterface {
public:
    virtual TObject* GetObject() = 0;
    // Forgets the object without freeing it.
    virtual void DetachObject() = 0;
    // Frees the object now; a second call raises.
    virtual void FreeAutoFreeObj() = 0;

protected:
    ~IAutoFree() = default;
};

class TImplemAutoFree : public TObiektInterfejsowy, public IAutoFree {
public:
    JX_INTERFEJSY
    explicit TImplemAutoFree(TObject* p_Object) : FObject(p_Object) {}
    ~TImplemAutoFree() noexcept(false) override;

    String NazwaKlasy() const override { return u"TImplemAutoFree"; }
    void DajInterfejsy(std::vector<std::pair<TGUID, IInterface*>>& lista) override {
        lista.emplace_back(IID_IAutoFree, static_cast<IAutoFree*>(this));
    }
    TObject* GetObject() override { return FObject; }
    void DetachObject() override { FObject = nullptr; }
    void FreeAutoFreeObj() override;

private:
    TObject* FObject;
    bool FObjectDestroyed = false;
};

// The counted interface that owns the object (one reference taken for the caller).
IAutoFree* AutoFree(TObject* p_Object);
