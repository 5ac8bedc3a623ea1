import { Alert } from "@/frame/controls/Alert";
import { useTranslation } from "@/frame/translations/i18n";

const BANNERS = {
  correct: { variant: "info", text: "systemAction.bannerAnsweredCorrectly" },
  incorrect: { variant: "warning", text: "answerStatus.bannerAnsweredIncorrectly" },
} as const;

export function AnswerOutcomeBanner(props: { outcome: keyof typeof BANNERS; className?: string }) {
  const { t } = useTranslation("exercise");
  const { variant, text } = BANNERS[props.outcome];
  return (
    <Alert variant={variant} className={props.className}>
      {t(text)}
    </Alert>
  );
}
