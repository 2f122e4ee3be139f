#pragma once
// The model run on a note field of the real main window: the window's own keys, its search
// and its link handling act around the field.

#include "ModelSession.h"

std::unique_ptr<notemodel::ModelSession> openWindowField(const notemodel::RunSetup &setup);
