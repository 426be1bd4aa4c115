#include <algorithm>
#include <array>
#include <optional>

#include "platform/input.h"
#include "platform/sdl/backend.h"

namespace quendral::platform {
namespace {

constexpr int max_joysticks = 16;
constexpr int max_buttons = 16;

// SDL closes these when it shuts down.
struct Device {
    SDL_Joystick* joystick = nullptr;
    SDL_GameController* gamepad = nullptr;  // the same device, when SDL knows its layout
};

std::array<std::optional<Device>, max_joysticks> devices;

Device open_device(int number) {
    // Or every pass over the events would look for new devices, which costs more than the rest of
    // the pass; read_joystick looks instead.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return {};
    return {SDL_JoystickOpen(number), SDL_GameControllerOpen(number)};
}

// The D-pad, while it is pushed, overrides the stick.
double axis(Sint16 stick, bool pad_less, bool pad_more) {
    if (pad_less != pad_more) return pad_less ? -1 : 1;
    return std::max(stick / double{SDL_JOYSTICK_AXIS_MAX}, -1.0);
}

JoystickReading read_gamepad(SDL_GameController* gamepad) {
    const auto down = [gamepad](int button) {
        return SDL_GameControllerGetButton(gamepad, SDL_GameControllerButton(button)) != 0;
    };
    JoystickReading reading = {
        .x = axis(SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX),
                  down(SDL_CONTROLLER_BUTTON_DPAD_LEFT), down(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)),
        .y = axis(SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY),
                  down(SDL_CONTROLLER_BUTTON_DPAD_UP), down(SDL_CONTROLLER_BUTTON_DPAD_DOWN))};
    for (int button = SDL_CONTROLLER_BUTTON_A; button < SDL_CONTROLLER_BUTTON_DPAD_UP; ++button) {
        if (down(button)) reading.buttons |= 1 << button;
    }
    return reading;
}

// SDL reads what a device lacks as centred or released.
JoystickReading read_plain_joystick(SDL_Joystick* joystick) {
    const int hat = SDL_JoystickGetHat(joystick, 0);
    JoystickReading reading = {
        .x = axis(SDL_JoystickGetAxis(joystick, 0), hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT),
        .y = axis(SDL_JoystickGetAxis(joystick, 1), hat & SDL_HAT_UP, hat & SDL_HAT_DOWN)};
    for (int button = 0; button < max_buttons; ++button) {
        if (SDL_JoystickGetButton(joystick, button) != 0) reading.buttons |= 1 << button;
    }
    return reading;
}

}  // namespace

std::optional<JoystickReading> read_joystick(int number) {
    if (number < 0 || number >= max_joysticks) return std::nullopt;
    std::optional<Device>& device = devices[number];
    if (!device) device = open_device(number);
    SDL_GameControllerUpdate();
    if (SDL_JoystickGetAttached(device->joystick) == SDL_FALSE) return std::nullopt;
    return device->gamepad != nullptr ? read_gamepad(device->gamepad)
                                      : read_plain_joystick(device->joystick);
}

}  // namespace quendral::platform
