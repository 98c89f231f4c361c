#pragma once
#include <memory>
#include <string>

#include "platform/GameObject.h"

namespace Engine {

struct AudioClip {
    std::string name;
};
using ClipRef = std::shared_ptr<const AudioClip>;

// What plays sound: the SDL mixer, or the headless recorder.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` on `channel` (one per source), replacing what it played.
    virtual void Play(int channel, const AudioClip& clip, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetMute(int channel, bool mute) = 0;
    virtual bool IsPlaying(int channel) const = 0;
};

// A player of clips: one voice for `Play`, extra voices for one-shots.
class AudioSource : public Component {
public:
    AudioSource();
    ClipRef clip;
    bool loop = false;
    void Play();
    void Stop();
    void PlayOneShot(const ClipRef& shot);
    void SetMute(bool value);
    bool mute() const { return muted; }
    bool isPlaying() const;
    int voice() const { return channel; }  // the backend's channel this source plays on

private:
    int channel;
    bool muted = false;
};

}  // namespace Engine
