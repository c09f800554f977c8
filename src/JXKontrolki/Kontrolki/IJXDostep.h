#pragma once
// The host program's services reached by interface: the access a form gives to the services of
// the program it runs in, the server's clock, and objects freed with their last reference.
#include "JXFunkcje/DataCzas.h"
#include "TypyPolBazowe/Obiekty/Interfejsy.h"

class TObiekt;

// {7B63D20F-74FF-48D4-9D87-E039E1EF34EE}
constexpr TGUID IID_IJXDostep = {
    0x7B63D20F, 0x74FF, 0x48D4, {0x9D, 0x87, 0xE0, 0x39, 0xE1, 0xEF, 0x34, 0xEE}};
// {5E0F4A21-3C7D-4B8E-9F10-6A2B3C4D5E61}
constexpr TGUID IID_IJXDostepBazowy = {
    0x5E0F4A21, 0x3C7D, 0x4B8E, {0x9F, 0x10, 0x6A, 0x2B, 0x3C, 0x4D, 0x5E, 0x61}};
// {0D6C2E93-8B41-4F57-A2C8-71E4F09B3D22}
constexpr TGUID IID_ICzasSerwera = {
    0x0D6C2E93, 0x8B41, 0x4F57, {0xA2, 0xC8, 0x71, 0xE4, 0xF0, 0x9B, 0x3D, 0x22}};
// {25C55F6F-30FD-41FA-865D-2184A388BBBE}
constexpr TGUID IID_IAutoFreePool = {
    0x25C55F6F, 0x30FD, 0x41FA, {0x86, 0x5D, 0x21, 0x84, 0xA3, 0x88, 0xBB, 0xBE}};

// The base operations of every access: those of IInterface.
class IJXDostepBazowy : public IInterface {
protected:
    ~IJXDostepBazowy() = default;
};

// On success p_Obj holds the interface asked for, with one reference taken.
class IJXDostep : public IJXDostepBazowy {
public:
    virtual bool DajInterfejs(void*& p_Obj, const TGUID& p_IID,
                              const String& p_Ident = String()) = 0;
    // True at once when p_Obj is already set.
    virtual bool DajInterfejsGdyBrak(void*& p_Obj, const TGUID& p_IID,
                                     const String& p_Ident = String()) = 0;
    // Raises "brak interfejsu %s" (or the mask) with the identifier's text when nothing answers.
    virtual void DajInterfejsLubBlad(void*& p_Obj, const TGUID& p_IID,
                                     const String& p_MaskaBledu = String(),
                                     const String& p_Ident = String()) = 0;
    virtual bool JestInterfejs(const TGUID& p_IID, const String& p_Ident = String()) = 0;
    // The program's and the user's configuration objects; nil when there are none.
    virtual TObiekt* DajKonfigProg() = 0;
    virtual TObiekt* DajKonfigUzyt() = 0;

protected:
    ~IJXDostep() = default;
};

class ICzasSerwera : public IInterface {
public:
    virtual TDateTime DajBiezacyCzas() = 0;
    virtual TDateTime DajBiezacaDate() = 0;

protected:
    ~ICzasSerwera() = default;
};

// The library-wide access of the host program; a stand-alone program has none.
IJXDostep* GlobalnyDostepJX();
void UstawGlobalnyDostepJX(IJXDostep* p_Dostep);
