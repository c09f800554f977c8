#pragma once
// Service interfaces in the platform's manner: an interface is asked for another by its
// identifier (GUID) and kept alive by counted references. An implementing object answers the
// identifiers of the interfaces its class (and its ancestors) declare.
#include <atomic>
#include <cstdint>
#include <vector>

#include "JXFunkcje/TObject.h"
#include "JXFunkcje/Tekst.h"

struct TGUID {
    uint32_t D1;
    uint16_t D2, D3;
    uint8_t D4[8];
    bool operator==(const TGUID& inny) const;
};

// "{7B63D20F-74FF-48D4-9D87-E039E1EF34EE}"
String GUIDNaTekst(const TGUID& g);

const int32_t S_OK_ = 0;
const int32_t E_NOINTERFACE_ = static_cast<int32_t>(0x80004002u);

class IInterface {
public:
    // On success *p_Obj is the interface asked for, with one reference taken.
    virtual int32_t QueryInterface(const TGUID& p_IID, void** p_Obj) = 0;
    virtual int32_t _AddRef() = 0;
    virtual int32_t _Release() = 0;

protected:
    ~IInterface() = default;
};

extern const TGUID IID_IInterface;

// An object that implements interfaces, freed when its last counted reference goes. Each
// interface it implements is a base of its own (as the platform lays interfaces out), so an
// interface pointer tells which interface it is; JX_INTERFEJSY gives them all this object's
// answers.
class TObiektInterfejsowy : public TObject {
public:
    // The class name, for messages about the object.
    virtual String NazwaKlasy() const = 0;
    // Every interface the class declares, with its identifier; a class adds its own to its
    // ancestor's.
    virtual void DajInterfejsy(std::vector<std::pair<TGUID, IInterface*>>& lista) = 0;

    int32_t QueryInterfaceObiektu(const TGUID& p_IID, void** p_Obj);
    int32_t AddRefObiektu() { return ++FRefCount; }
    int32_t ReleaseObiektu();
    int32_t RefCount() const { return FRefCount; }

    // The implementing object behind an interface, when it is one of these.
    static TObiektInterfejsowy* ObiektZa(IInterface* p_Interfejs);

private:
    std::atomic<int32_t> FRefCount{0};
};

#define JX_INTERFEJSY                                                                              \
    int32_t QueryInterface(const TGUID& p_IID, void** p_Obj) override {                            \
        return QueryInterfaceObiektu(p_IID, p_Obj);                                                \
    }                                                                                              \
    int32_t _AddRef() override {                                                                   \
        return AddRefObiektu();                                                                    \
    }                                                                                              \
    int32_t _Release() override {                                                                  \
        return ReleaseObiektu();                                                                   \
    }
