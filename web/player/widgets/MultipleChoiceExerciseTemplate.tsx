import { Checkbox, CheckboxGroup, Label } from "react-aria-components";
import { expectedAnswerOf, normaliseAnswerSet } from "@/exercise/answers/answerChecking";
import { optionsOf } from "@/exercise/model/options";
import type { AnswerWidgetProps } from "@/frame/templates/templateRegistry";
import { OptionFace, optionVerdict } from "./OptionFace";
import styles from "./options.module.css";

export function MultipleChoiceExerciseTemplate(props: AnswerWidgetProps) {
  const { exercise, showAnswer } = props;
  const chosen = normaliseAnswerSet(props.userAnswer);
  const correct = normaliseAnswerSet(expectedAnswerOf(exercise));

  return (
    <CheckboxGroup
      key={`${exercise.id}-${props.optionGroupResetKey}`}
      value={chosen}
      onChange={props.onAnswerChange}
      isDisabled={props.isDisabled}
      className={styles.group}
    >
      <Label className="sr-only">Options (select all that apply)</Label>
      {optionsOf(exercise).map(({ id, text }) => (
        <Checkbox key={id} value={id} aria-label={text} className={styles.option}>
          <OptionFace
            shape="checkbox"
            text={text}
            verdict={optionVerdict({
              showAnswer,
              isRight: correct.includes(id),
              isChosen: chosen.includes(id),
            })}
          />
        </Checkbox>
      ))}
    </CheckboxGroup>
  );
}
