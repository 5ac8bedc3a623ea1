import type { PanelMode } from "@/bridge/panelProtocol";
import type { ActionStep } from "@/data/records/actionStep";
import type { StepAnswer } from "@/data/records/answer";
import { isSameChord } from "@/exercise/chords/canonicalChord";
import { chordToTypedText } from "@/exercise/chords/typedText";
import { stepKeys } from "@/exercise/steps/stepKeys";
import { isInstructionStep, isTypingStep } from "@/exercise/steps/stepKinds";
import { containsTypedText } from "@/exercise/steps/stepMatching";
import { guidedKeyOf } from "@/practice/capture/guidedKeys";

export interface GuidedPanelState {
  exerciseId: string | null;
  steps: readonly ActionStep[];
  /** Equal to the number of steps once all are passed. */
  currentStepIdx: number;
  mode: PanelMode | null;
  userAnswers: StepAnswer[];
}

const PENDING_KEY_LIMIT = 64;

/** One press of Alt+Shift+U may come by both roads, in either order, or by only one of them. */
type AdvanceRoad = "shortcut" | "chord";
const SAME_PRESS_MS = 1000;

/**
 * Walks the learner through an exercise's steps as chords arrive. It lives outside React because
 * keys come faster than renders, and each must meet the step that the one before has left.
 */
export class StepWalker {
  private state: GuidedPanelState = {
    exerciseId: null,
    steps: [],
    currentStepIdx: 0,
    mode: null,
    userAnswers: [],
  };
  private readonly listeners = new Set<() => void>();
  private isArmed = false;
  private isRecordingAnswer = false;
  private typingBuffer = "";
  /** Chords that came before the steps, the mode and the arming had all arrived. */
  private pendingChords: string[] = [];
  private lastAdvance?: { road: AdvanceRoad; at: number };

  constructor(private readonly takeRecordedKeys: () => Promise<string[][]>) {}

  readonly getState = (): GuidedPanelState => this.state;

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  setSteps(exerciseId: string, steps: readonly ActionStep[]): void {
    this.typingBuffer = "";
    this.update({ exerciseId, steps: [...steps], currentStepIdx: 0, userAnswers: [] });
    this.flushPendingChords();
  }

  setMode(mode: PanelMode): void {
    if (mode !== "guided") this.pendingChords = [];
    this.update({ mode });
    this.flushPendingChords();
  }

  setArmed(armed: boolean): void {
    this.isArmed = armed;
    if (!armed) this.pendingChords = [];
    this.flushPendingChords();
  }

  pressChord(chord: string): void {
    if (this.isReady()) {
      this.matchChord(chord);
    } else if (this.state.mode !== "flight") {
      this.pendingChords = [...this.pendingChords, chord].slice(-PENDING_KEY_LIMIT);
    }
  }

  pressAdvanceShortcut(): void {
    if (this.state.mode !== "guided" || this.isEchoOfLastAdvance("shortcut")) return;
    const step = this.currentStep();
    if (step !== undefined && isInstructionStep(step)) this.advance();
  }

  /** Flight mode has one answer for the whole exercise. */
  async recordFlightModeInput(): Promise<StepAnswer> {
    const answer = { stepIdx: -1, keys: await this.takeRecordedKeys() };
    this.update({ userAnswers: [...this.state.userAnswers, answer] });
    return answer;
  }

  private isReady(): boolean {
    return this.state.mode === "guided" && this.state.steps.length > 0 && this.isArmed;
  }

  private currentStep(): ActionStep | undefined {
    return this.state.steps[this.state.currentStepIdx];
  }

  private flushPendingChords(): void {
    if (!this.isReady()) return;
    for (const chord of this.pendingChords.splice(0)) this.matchChord(chord);
  }

  private isEchoOfLastAdvance(road: AdvanceRoad): boolean {
    const now = performance.now();
    const last = this.lastAdvance;
    const isEcho = last !== undefined && last.road !== road && now - last.at < SAME_PRESS_MS;
    this.lastAdvance = isEcho ? undefined : { road, at: now };
    return isEcho;
  }

  private matchChord(chord: string): void {
    const isAdvanceKey = guidedKeyOf(chord) === "advance";
    if (isAdvanceKey && this.isEchoOfLastAdvance("chord")) return;
    const step = this.currentStep();
    if (step === undefined || this.isRecordingAnswer) return;
    if (isInstructionStep(step)) {
      if (isAdvanceKey) this.advance();
    } else if (this.passes(step, chord)) {
      void this.recordAnswer();
    }
  }

  private passes(step: ActionStep, chord: string): boolean {
    const [expected = ""] = stepKeys(step);
    if (!isTypingStep(step)) return isSameChord(chord, expected);
    const typed = chordToTypedText(chord);
    this.typingBuffer += typed;
    return typed !== "" && containsTypedText(this.typingBuffer, expected);
  }

  private async recordAnswer(): Promise<void> {
    const { steps, currentStepIdx: stepIdx } = this.state;
    this.isRecordingAnswer = true;
    const keys = await this.takeRecordedKeys();
    this.isRecordingAnswer = false;
    const hasRestarted = this.state.steps !== steps;
    if (hasRestarted) return;
    // The count only: the keys were typed in another program and may hold a password.
    console.info(`[GUIDED] Step ${stepIdx + 1} completed after ${keys.length} keys`);
    this.advance([...this.state.userAnswers, { stepIdx, keys }]);
  }

  private advance(userAnswers = this.state.userAnswers): void {
    this.typingBuffer = "";
    this.update({ currentStepIdx: this.state.currentStepIdx + 1, userAnswers });
  }

  private update(change: Partial<GuidedPanelState>): void {
    this.state = { ...this.state, ...change };
    for (const listener of this.listeners) listener();
  }
}
