#pragma once
// The garage's car models, drawn from the race's car art as content/menus/garage_cars.json lays
// it out: per car number the pictures (canvas units from the stand's centre), and for the
// upgrade parts their kind and level.
namespace engine {
class GameObject;
}
class GarageCarModel;

// Builds car n on the stand; nullptr (with one log line) when the layout has no such car.
GarageCarModel* BuildGarageCar(engine::GameObject& spawnPoint, int carNumber);
