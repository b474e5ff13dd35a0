// The page's side of the host in a browser: sharing through the Web Share API (else the game's
// address copied), vibration through the Vibration API, the store and privacy pages opened as
// links. The calls go to the page's host script (page/host.js); what it answers later reaches
// the game on its main loop. (The leader board needs nothing of the page: the host keeps it in
// the writable directory, which the page keeps in the browser's storage.)
#pragma once

#include "host/HostPage.h"

class PageHost : public HostPage {
public:
    PageHost();
    ~PageHost() override;

    void share() override;
    void vibrate(int milliseconds) override;
    void open(PageLink link) override;

    // The page's later answer, on the main thread.
    void tellPlayer(const std::string& text) const { tell(text); }
};
