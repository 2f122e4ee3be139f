/* A program without Qt that loads the dialog library and asks for a name, as any caller may. */
#include <dlfcn.h>
#include <stdbool.h>
#include <stdio.h>
#include <string.h>

/* Length-prefixed text: one length byte, then the characters with no terminator counted, so
   "Kochen" is stored as length 6 followed by its six bytes. */
typedef struct {
    unsigned char length;
    char text[255];
} ShortText;

typedef void (*GetInputFunction)(const char *, const ShortText *, const ShortText *, bool, ShortText *);

static ShortText shortText(const char *text)
{
    ShortText out;
    memset(&out, 0, sizeof out);
    out.length = (unsigned char)strlen(text);
    memcpy(out.text, text, out.length);
    return out;
}

int main(int argc, char **argv)
{
    /* Exit codes tell failures apart: 2 without a library path, 3 when it cannot be loaded, 4 when
       it exports no GetInput. */
    if (argc < 2)
        return 2;
    void *library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "%s\n", dlerror());
        return 3;
    }
    GetInputFunction getInput = (GetInputFunction)dlsym(library, "GetInput");
    if (!getInput)
        return 4;
    ShortText oldName = shortText("Kochen");
    ShortText font = shortText("Arial");
    ShortText newName;
    memset(&newName, 0, sizeof newName);
    getInput("Deutsch", &oldName, &font, false, &newName);
    /* The precision takes the length byte, so exactly that many characters print and no terminator
       is needed. */
    printf("%.*s\n", newName.length, newName.text);
    return 0;
}
