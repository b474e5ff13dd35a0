// What a page around the game does for real in the desktop host's place: share the game, vibrate,
// open the store and privacy pages. Without a page the desktop host only says what it would
// open; a browser build gives it one (web/PageHost). The page answers later, on the main
// thread, through the teller the host installs.
#pragma once

#include <functional>
#include <string>

enum class PageLink { Store, Privacy };

class HostPage {
public:
    using Teller = std::function<void(const std::string& text)>;
    virtual ~HostPage() = default;

    virtual void share() = 0;  // the browser's share sheet, else the game's address copied
    virtual void vibrate(int milliseconds) = 0;
    virtual void open(PageLink link) = 0;

    // The host's way to tell the player what the page did (a copied link, a refused share).
    void setTeller(Teller teller) { m_teller = std::move(teller); }

protected:
    void tell(const std::string& text) const {
        if (m_teller) m_teller(text);
    }

private:
    Teller m_teller;
};
