#pragma once
// The start-up picture (frmAppSplash), drawn rather than loaded so it stays sharp at any
// screen scale.

#include <QSplashScreen>

class Splash : public QSplashScreen {
public:
    Splash();
};
