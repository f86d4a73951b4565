/*
 * Stands in for the audio source factory for as long as it lives, handing out inputs that tests
 * feed by hand. The inputs are remembered, so push() can write a block to those of one use that
 * have a sink.
 */
#include "tests/support/FakeAudioSource.h"

#include <QIODevice>

FakeAudioSource::FakeAudioSource(const SoundFormat& deviceFormat)
    : format(deviceFormat)
{
    AudioSourceFactory::install(this);
}

FakeAudioSource::~FakeAudioSource()
{
    AudioSourceFactory::install(nullptr);
}

SoundFormat FakeAudioSource::deviceFormat(const SoundFormat&)
{
    // The requested format is ignored.
    return format;
}

AudioSource* FakeAudioSource::createSource(const SoundFormat&, Use use, QObject* parent)
{
    auto* input = new Input(use, parent);
    m_inputs.append(input);
    return input;
}

void FakeAudioSource::push(const QByteArray& block, Use use)
{
    for (const QPointer<Input>& input : qAsConst(m_inputs))
        if (input && input->use == use && input->sink)
            input->sink->write(block);
}

int FakeAudioSource::running(Use use) const
{
    int n = 0;
    // An input already deleted reads as null and is skipped; inputs() also returns those without a
    // sink.
    for (const QPointer<Input>& input : m_inputs)
        if (input && input->use == use && input->sink)
            ++n;
    return n;
}

QList<FakeAudioSource::Input*> FakeAudioSource::inputs(Use use) const
{
    QList<Input*> found;
    for (const QPointer<Input>& input : m_inputs)
        if (input && input->use == use)
            found.append(input.data());
    return found;
}
