/*
 * Implements GUID equality and its text form, plus the shared reference counting and interface
 * lookup that JX_INTERFEJSY routes each interface's calls to.
 */
#include "TypyPolBazowe/Obiekty/Interfejsy.h"

#include <cstring>

#include "JXFunkcje/Format.h"

// {00000000-0000-0000-C000-000000000046}
const TGUID IID_IInterface = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

namespace {

// Asked of an interface, answers the implementing object (as the platform casts an interface
// to its object).
const TGUID IID_ObiektImplementujacy = {
    0x6F1D2B40, 0x5E0C, 0x4C1A, {0x9A, 0x3E, 0x2D, 0x41, 0x7B, 0x0C, 0x55, 0x18}};

} // namespace

bool TGUID::operator==(const TGUID& inny) const {
    return D1 == inny.D1 && D2 == inny.D2 && D3 == inny.D3 && std::memcmp(D4, inny.D4, 8) == 0;
}

String GUIDNaTekst(const TGUID& g) {
    return Format(u"{%.8X-%.4X-%.4X-%.2X%.2X-%.2X%.2X%.2X%.2X%.2X%.2X}",
                  {static_cast<unsigned>(g.D1), static_cast<unsigned>(g.D2),
                   static_cast<unsigned>(g.D3), static_cast<unsigned>(g.D4[0]),
                   static_cast<unsigned>(g.D4[1]), static_cast<unsigned>(g.D4[2]),
                   static_cast<unsigned>(g.D4[3]), static_cast<unsigned>(g.D4[4]),
                   static_cast<unsigned>(g.D4[5]), static_cast<unsigned>(g.D4[6]),
                   static_cast<unsigned>(g.D4[7])});
}

int32_t TObiektInterfejsowy::QueryInterfaceObiektu(const TGUID& p_IID, void** p_Obj) {
    *p_Obj = nullptr;
    // The private identifier answers the raw object with no reference taken, which is what
    // ObiektZa uses to map an interface back to its object.
    if (p_IID == IID_ObiektImplementujacy) {
        *p_Obj = this;
        return S_OK_;
    }
    std::vector<std::pair<TGUID, IInterface*>> lista;
    DajInterfejsy(lista);
    for (const auto& [iid, intf] : lista)
        if (iid == p_IID || (p_IID == IID_IInterface && intf == lista.front().second)) {
            AddRefObiektu();
            *p_Obj = intf;
            return S_OK_;
        }
    return E_NOINTERFACE_;
}

int32_t TObiektInterfejsowy::ReleaseObiektu() {
    // Reaching zero deletes the object; the count is held in a local, so returning it does not
    // touch the freed object.
    int32_t ile = --FRefCount;
    if (ile == 0)
        delete this;
    return ile;
}

TObiektInterfejsowy* TObiektInterfejsowy::ObiektZa(IInterface* p_Interfejs) {
    if (!p_Interfejs)
        return nullptr;
    void* obiekt = nullptr;
    // A failed query means no implementing object was given back for this interface, so the result
    // is nil.
    if (p_Interfejs->QueryInterface(IID_ObiektImplementujacy, &obiekt) != S_OK_)
        return nullptr;
    return static_cast<TObiektInterfejsowy*>(obiekt);
}
