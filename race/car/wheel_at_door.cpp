/*
 * Passes a wheel's touch of a "CarOut" trigger up to the parent CarController, and ignores other
 * tags.
 */
#include "race/car/wheel_at_door.h"

#include "engine/object/game_object.h"
#include "engine/physics/contact.h"
#include "race/car/car_controller.h"

void WheelAtDoor::OnTriggerEnter(const engine::Contact& c) {
    if (!c.CompareTag("CarOut")) return;
    if (CarController* car = gameObject().GetComponentInParent<CarController>()) car->OnTriggerEnter(c);
}
