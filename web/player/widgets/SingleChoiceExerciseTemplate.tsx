import { Label, Radio, RadioGroup } from "react-aria-components";
import { expectedAnswerOf } from "@/exercise/answers/answerChecking";
import { optionsOf } from "@/exercise/model/options";
import type { AnswerWidgetProps } from "@/frame/templates/templateRegistry";
import { OptionFace, optionVerdict } from "./OptionFace";
import styles from "./options.module.css";

export function SingleChoiceExerciseTemplate(props: AnswerWidgetProps) {
  const { exercise, userAnswer, showAnswer } = props;
  const correct = expectedAnswerOf(exercise);

  return (
    <RadioGroup
      key={`${exercise.id}-${props.optionGroupResetKey}`}
      name={exercise.id}
      value={typeof userAnswer === "string" ? userAnswer : null}
      onChange={props.onAnswerChange}
      isDisabled={props.isDisabled}
      aria-describedby={props.questionDescribedById}
      className={styles.group}
    >
      <Label className="sr-only">Options</Label>
      {optionsOf(exercise).map(({ id, text }) => (
        <Radio key={id} value={id} aria-label={text} className={styles.option}>
          <OptionFace
            shape="radio"
            text={text}
            verdict={optionVerdict({
              showAnswer,
              isRight: id === correct,
              isChosen: id === userAnswer,
            })}
          />
        </Radio>
      ))}
    </RadioGroup>
  );
}
