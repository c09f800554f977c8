#pragma once
// What an extended edit answers to its description and comment labels: where each stands, and
// placing it again (after the label sized itself to a new caption).
#include <windows.h>

enum TOpisPoz { opLewo, opGora };
enum TKomentarzPoz { kpPrawo, kpDol };

// {4CDDECC5-9C21-4553-BDFB-EC6C62C06BE0}
constexpr GUID IID_IKontrolkaZOpisem = {
    0x4CDDECC5, 0x9C21, 0x4553, {0xBD, 0xFB, 0xEC, 0x6C, 0x62, 0xC0, 0x6B, 0xE0}};
// {E9018DD9-8ADA-4E26-B5BD-34F30964B233}
constexpr GUID IID_IKontrolkaZKomentarzem = {
    0xE9018DD9, 0x8ADA, 0x4E26, {0xB5, 0xBD, 0x34, 0xF3, 0x09, 0x64, 0xB2, 0x33}};
// {AF06B068-26D6-49A2-88A0-720B4DF918F5}
constexpr GUID IID_IKontrolkaZWalidacja = {
    0xAF06B068, 0x26D6, 0x49A2, {0x88, 0xA0, 0x72, 0x0B, 0x4D, 0xF9, 0x18, 0xF5}};

class IKontrolkaZOpisem {
public:
    virtual TOpisPoz DajPozycjeOpisu() = 0;
    virtual void UstawPozycjeOpisu(TOpisPoz p_Poz) = 0;

protected:
    ~IKontrolkaZOpisem() = default;
};

class IKontrolkaZKomentarzem {
public:
    virtual TKomentarzPoz DajPozycjeKomentarza() = 0;
    virtual void UstawPozycjeKomentarza(TKomentarzPoz p_Poz) = 0;

protected:
    ~IKontrolkaZKomentarzem() = default;
};
