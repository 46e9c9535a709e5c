/*
 * Turns the object once per update without scaling by elapsed time.
 */
#include "core/utilities/rotate.h"

#include "engine/object/transform.h"

void Rotate::Update() { transform().Rotate(speed); }
