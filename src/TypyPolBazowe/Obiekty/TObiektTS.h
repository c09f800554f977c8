#pragma once
// Thread-safe objects: TObiektTS has a re-entrant lock of its own; TObiektITS uses its parent's.
#include <mutex>

#include "TypyPolBazowe/Obiekty/TObiekt.h"

class TObiektTS : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    explicit TObiektTS(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
    // The lock must outlive the zeroing of the fields.
    ~TObiektTS() noexcept(false) override { ZakonczZycie(); }

    void ZablokujObiekt() override;
    void OdblokujObiekt() override;

private:
    std::recursive_mutex FSekcjaObiektu;
};

class TObiektITS : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    explicit TObiektITS(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}

    void ZablokujObiekt() override {
        if (Rodzic())
            Rodzic()->ZablokujObiekt();
    }
    void OdblokujObiekt() override {
        if (Rodzic())
            Rodzic()->OdblokujObiekt();
    }
};
