/*
 * Declares the abstract commands for driving a vehicle, so callers need not know its class;
 * GameObject is passed by pointer, so a forward declaration is enough.
 */
#pragma once
namespace engine {
class GameObject;
}

// The commands a vehicle takes.
class ICarControlls {
public:
    virtual ~ICarControlls() = default;
    virtual void Accelerate(float direction) = 0;
    virtual void Rotate(float direction) = 0;
    virtual void Turbo(bool Use) = 0;
    virtual void Jump(bool USe) = 0;
    virtual void Fire(engine::GameObject* item) = 0;
};
