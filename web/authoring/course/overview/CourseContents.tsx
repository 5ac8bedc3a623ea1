import { Pencil } from "lucide-react";
import { useLocation, useNavigate } from "react-router";
import { courseOutline } from "@/authoring/course/courseOutline";
import { CourseWorkspace } from "@/authoring/course/tree/CourseWorkspace";
import { useOverviewExpansion } from "@/authoring/course/tree/useTreeExpansion";
import { creatorNameOf } from "@/authoring/creatorName";
import { AddButton } from "@/authoring/forms/AddButton";
import layout from "@/authoring/forms/formLayout.module.css";
import { wizardTaskPath } from "@/authoring/paths";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import { CourseHeaderCard } from "@/catalog/course/CourseHeaderCard";
import type { CoursePayload } from "@/data/records/coursePayload";
import { Button } from "@/frame/controls/Button";
import { isPlaceholderReference } from "@/resources/pictures/coursePictures";
import { ModuleSection } from "./ModuleSection";
import styles from "./overview.module.css";

export function CourseContents({ payload }: { payload: CoursePayload }) {
  const { course, chapters, exercises } = payload;
  const navigate = useNavigate();
  const modules = courseOutline(payload);
  const expansion = useOverviewExpansion(modules);
  // Just after a save the server may still name the earlier picture.
  const savedThumbnail: string | undefined = useLocation().state?.updatedThumbnailUrl;

  const addModule = () => navigate(wizardTaskPath(course.id, { step: "2", addModule: "1" }));
  useCreatorShortcuts([{ ...creatorShortcuts.createModule, handler: addModule }]);

  return (
    <CourseWorkspace payload={payload} modules={modules} expansion={expansion}>
      <CourseHeaderCard
        bannerUrl={isPlaceholderReference(savedThumbnail) ? course.thumbnailUrl : savedThumbnail}
        creator={creatorNameOf(course)}
        description={course.description}
        meta={{
          modules: modules.length,
          chapters: chapters.length,
          exercises: exercises.length,
          certification: Boolean(course.hasCertification ?? course.custom?.certification),
          level: course.custom?.difficultyLevel || "Beginner",
          screenReader: course.screenReader,
          operatingSystem: course.os,
        }}
        titleEndContent={
          <Button
            variant="secondary"
            icon={<Pencil aria-hidden />}
            aria-label="Edit course information"
            onClick={() => navigate(wizardTaskPath(course.id, { step: "1" }))}
          >
            Edit Course
          </Button>
        }
      />
      <h2>Modules</h2>
      {modules.length === 0 && <p className={layout.note}>No modules found for this course.</p>}
      {modules.map((module, index) => (
        <ModuleSection key={module.id} payload={payload} module={module} number={index + 1} />
      ))}
      <div className={styles.centred}>
        <AddButton
          shortcutTooltip={shortcutTooltipText("Add Module", creatorShortcuts.createModule)}
          onClick={addModule}
        >
          Add Module
        </AddButton>
      </div>
    </CourseWorkspace>
  );
}
