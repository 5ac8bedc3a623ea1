import { Button } from "@/frame/controls/Button";
import { LiveMessage } from "@/spelling/controls/LiveMessage";
import layout from "@/spelling/controls/layout.module.css";
import { SpellingDialog } from "@/spelling/controls/SpellingDialog";
import { useLiveMessage } from "@/spelling/controls/useLiveMessage";
import { StepperRow } from "./StepperRow";
import {
  DEFAULT_SETTINGS,
  defaultSpellingVoice,
  SPEECH_LABELS,
  type SteppedSetting,
  stepSetting,
  zoomPercent,
} from "./settingsRules";
import { speak, stopSpeaking } from "./speech";
import { useSettingsDraft } from "./useSettingsDraft";
import { useVoices } from "./useVoices";
import { VoiceCombobox } from "./VoiceCombobox";

const SAMPLE =
  "This is the voice that will read each word to you, at the speed, pitch and volume that you " +
  "have chosen, so take a moment to decide whether every sound is clear and comfortable. If it " +
  "seems too quick, too quiet or too sharp, change the settings a little and listen again " +
  "until you could spell along with it without any strain.";

export function SpellingSettingsPanel({ onClose }: { onClose: () => void }) {
  const { values, change, save } = useSettingsDraft();
  const voices = useVoices({ poll: true });
  const [message, showMessage] = useLiveMessage(100);

  function say(text: string) {
    stopSpeaking();
    showMessage(text);
  }

  const stepperOf = (name: SteppedSetting) => (direction: 1 | -1) => {
    const step = stepSetting(name, values[name], direction);
    change({ [name]: step.value });
    say(step.message);
  };

  async function saveAndReport() {
    say((await save()) ? "Settings saved" : "Settings could not be saved");
  }

  function reset() {
    change({ ...DEFAULT_SETTINGS, selectedVoice: defaultSpellingVoice(voices, voices) });
    say("Settings reset");
  }

  return (
    <SpellingDialog title="Settings" size="drawer" closeOnOutsidePress onClose={onClose}>
      <div className={layout.stack}>
        <StepperRow
          label={`Zoom ( ${zoomPercent(values.currentFontSize)}% )`}
          down={{ text: "A-", spoken: "Zoom Out Text" }}
          up={{ text: "A+", spoken: "Zoom In Text" }}
          onStep={stepperOf("currentFontSize")}
        />
        {(["pitch", "rate", "volume"] as const).map((name) => (
          <StepperRow
            key={name}
            label={SPEECH_LABELS[name]}
            value={values[name]}
            down={{ text: "-", spoken: `Decrease ${SPEECH_LABELS[name]}` }}
            up={{ text: "+", spoken: `Increase ${SPEECH_LABELS[name]}` }}
            onStep={stepperOf(name)}
          />
        ))}
        <VoiceCombobox
          voices={voices}
          selected={values.selectedVoice}
          onChoose={(selectedVoice) => change({ selectedVoice })}
          say={say}
        />
        <div className={layout.row}>
          <Button
            variant="secondary"
            aria-label="Preview settings"
            onClick={() => speak(SAMPLE, values)}
          >
            Preview
          </Button>
          <Button aria-label="Save settings" onClick={saveAndReport}>
            Save
          </Button>
          <Button variant="secondary" aria-label="Reset settings" onClick={reset}>
            Reset
          </Button>
          <Button variant="ghost" aria-label="Cancel settings, press Escape" onClick={onClose}>
            cancel
          </Button>
        </div>
        <LiveMessage>{message}</LiveMessage>
      </div>
    </SpellingDialog>
  );
}
