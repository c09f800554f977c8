/*
 * Records copied pairs while objects are copied. It later repoints the remembered pointer fields
 * and pointer lists of the copies from the originals to their copies. PrzepnijReferencje must run
 * after all pairs are recorded.
 */
#include "TypyPolBazowe/Listy/TKopierDanych.h"

#include "TypyPolBazowe/Listy/TListaWskObiektow.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

void TKopierDanych::KopiowanoDane(const TPole* skad, TPole* dokad) { FKopie.emplace_back(skad, dokad); }

bool TKopierDanych::JestKopia(const TPole* skad, TPole*& dokad) const {
    // A linear search; with duplicate sources, the first recorded pair wins.
    for (const auto& [z, d] : FKopie)
        if (z == skad) {
            dokad = d;
            return true;
        }
    return false;
}

void TKopierDanych::ZapamietajWskazanie(TPole* pole) { FWskazania.push_back(pole); }

void TKopierDanych::PrzepnijReferencje() {
    for (TPole* p : FWskazania) {
        if (auto* wsk = dynamic_cast<TPoleWskObiektu*>(p)) {
            TPole* kopia;
            // A target that was not copied is left pointing at the original.
            if (wsk->Wartosc() && JestKopia(wsk->Wartosc(), kopia))
                wsk->UstawWartosc(kopia->JakoObiekt());
        } else if (auto* lista = dynamic_cast<TListaWskObiektow*>(p)) {
            for (int i = 0; i < lista->GetIleObiektow(); ++i) {
                TPole* kopia;
                if (lista->GetObiekty(i) && JestKopia(lista->GetObiekty(i), kopia))
                    lista->UstawWpis(i, kopia->JakoObiekt());
            }
        }
    }
}
