#pragma once
// The outside services have no screens of their own; this is where they install their
// implementation of ShellServices (and StateServices) for the run. Called from src/app/ last.
class ScreenCatalogue;

void registerServicesScreens(ScreenCatalogue& catalogue);
