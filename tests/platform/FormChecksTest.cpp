/*
 * Checks the helpers that forms use before saving: drawing generator values, reading a single
 * value by query, testing a required field and showing notices or questions. Database tests each
 * open their own TempDatabase. Tests that may prompt create a ScriptedPrompt first, which records
 * each box with its caption and icon and supplies the answers, so nothing waits for a user.
 */
#include "platform/AvisosBanco.h"
#include "platform/FormChecks.h"
#include "platform/Prompt.h"
#include "platform/DataRecord.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

TEST(ProximoValorGerador, GivesConsecutiveValues)
{
    TempDatabase t;
    const qint64 primeiro = ProximoValorGerador(t.db(), QStringLiteral("GEN_FERIADO_ID"));
    EXPECT_EQ(ProximoValorGerador(t.db(), QStringLiteral("GEN_FERIADO_ID")), primeiro + 1);
    // The name in lower case must advance the same generator, so this is the third value of one
    // sequence.
    EXPECT_EQ(ProximoValorGerador(t.db(), QStringLiteral("gen_feriado_id")), primeiro + 2);
}

TEST(ProximoValorGerador, RefusesANameThatIsNotAPlainIdentifier)
{
    // The names cover SQL text appended to a good name, a space, an empty name, a leading digit,
    // quotes and a name of 32 characters.
    TempDatabase t;
    for (const char *nome : {"GEN_FERIADO_ID,1) as VALOR from rdb$database; --", "GEN FERIADO", "", "1GEN",
                             "GEN_\"X\"", "A234567890123456789012345678901X"}) {
        EXPECT_THROW(ProximoValorGerador(t.db(), QString::fromUtf8(nome)), VarneoError) << nome;
    }
    // The generator was not advanced by any refused call.
    const qint64 a = ProximoValorGerador(t.db(), QStringLiteral("GEN_FERIADO_ID"));
    // The database is new, so the first accepted call gives 1. A higher number would mean that a
    // refused call had reached the generator.
    EXPECT_EQ(a, 1);
}

TEST(ProximoValorGerador, UnknownGeneratorReachesTheCaller)
{
    TempDatabase t;
    EXPECT_THROW(ProximoValorGerador(t.db(), QStringLiteral("GEN_NAO_EXISTE")), DatabaseError);
}

TEST(ConsultaValor, FirstRowOrEmptyText)
{
    TempDatabase t(schema::Content::WithDemoData);
    EXPECT_EQ(ConsultaValor(t.db(), QStringLiteral("SELECT ENTEXERCICIO FROM ENTIDADE ORDER BY ENTCOD"),
                            QStringLiteral("ENTEXERCICIO")),
              QVariant(2023));
    const QVariant nada = ConsultaValor(t.db(), QStringLiteral("SELECT ENTNOME FROM ENTIDADE WHERE ENTCOD = -1"),
                                        QStringLiteral("ENTNOME"));
    // An invalid QVariant also turns into empty text, so the type is checked too: with no row the
    // result is a real string value, not an invalid one.
    EXPECT_EQ(nada.typeId(), QMetaType::QString);
    EXPECT_EQ(nada.toString(), QString());
    EXPECT_THROW(ConsultaValor(t.db(), QStringLiteral("SELECT X FROM NAOEXISTE"), QStringLiteral("X")),
                 DatabaseError);
}

namespace {
// A record held in memory. hasField tells a field that is absent from one that is present without
// a value, since fieldValue alone gives a null variant for both.
class Registro : public platform::DataRecord {
public:
    QVariantMap campos;
    bool hasField(const QString &f) const override { return campos.contains(f); }
    QVariant fieldValue(const QString &f) const override { return campos.value(f); }
};
}

TEST(VerificaCamposObrigatorios, EmptyRequiredFieldWarnsFocusesAndAborts)
{
    ScriptedPrompt prompt;
    Registro r;
    // The field exists and has the string type but holds null, as an empty database column would.
    // The check must treat it as equal to the empty text it is compared with.
    r.campos["NOME"] = QVariant(QMetaType::fromType<QString>());
    QLineEdit edit;
    bool salvou = false;
    // The failed check leaves the handler by an exception, which runHandler turns into false. The
    // assignment to salvou stands for the save that must not be reached.
    EXPECT_FALSE(platform::runHandler([&] {
        VerificaCamposObrigatorios(r, "NOME", FalhaSeIgual, QString(), "Preencha o campo Nome!", true, &edit);
        salvou = true;
    }));
    EXPECT_FALSE(salvou);
    EXPECT_EQ(prompt.texts(), QStringList{"Preencha o campo Nome!"});
    EXPECT_EQ(prompt.entries()[0].caption, QStringLiteral("Atenção"));

    r.campos["NOME"] = QStringLiteral("Ana");
    EXPECT_TRUE(VerificaCamposObrigatorios(r, "NOME", FalhaSeIgual, QString(), "x", true));
}

TEST(VerificaCamposObrigatorios, ComparisonKindsNameTheFailure)
{
    ScriptedPrompt prompt;
    Registro r;
    r.campos["VALOR"] = 10;
    struct Caso {
        int tipo;
        int valor;
        bool passa;
    };
    // The kind names the comparison that fails, with the field on the left and the given value on
    // the right. With the field at 10, FalhaSeMenor fails against 11 because 10 < 11, and passes
    // against 10. The OuIgual kinds also fail when both are equal.
    const Caso casos[] = {
        {FalhaSeIgual, 10, false},       {FalhaSeIgual, 9, true},        {FalhaSeDiferente, 10, true},
        {FalhaSeDiferente, 9, false},    {FalhaSeMenor, 11, false},      {FalhaSeMenor, 10, true},
        {FalhaSeMaior, 9, false},        {FalhaSeMaior, 10, true},       {FalhaSeMaiorOuIgual, 10, false},
        {FalhaSeMaiorOuIgual, 11, true}, {FalhaSeMenorOuIgual, 10, false}, {FalhaSeMenorOuIgual, 9, true},
    };
    // With false as the last argument a failure is only returned: no box is shown and nothing is
    // thrown, so these calls need no handler around them.
    for (const Caso &c : casos)
        EXPECT_EQ(VerificaCamposObrigatorios(r, "VALOR", c.tipo, c.valor, QString(), false), c.passa)
            << c.tipo << " " << c.valor;
    EXPECT_TRUE(prompt.entries().empty());
    // A field the record lacks is an error even in this quiet mode, not a failed comparison.
    EXPECT_THROW(VerificaCamposObrigatorios(r, "NAOEXISTE", 0, 1, QString(), false), DatabaseError);
}

TEST(MostraAviso, UsesTheSharedCaptions)
{
    ScriptedPrompt prompt;
    // The answer has to be set before the question is asked, because PerguntaSimNao returns it at
    // once.
    prompt.answer(true);
    MostraAviso(QStringLiteral("Aviso"));
    EXPECT_TRUE(PerguntaSimNao(QStringLiteral("Continua?")));
    // An ASSERT, since the lines below index both entries and must not run if one is missing.
    ASSERT_EQ(prompt.entries().size(), 2u);
    EXPECT_EQ(prompt.entries()[0].icon, platform::PromptIcon::Warning);
    EXPECT_EQ(prompt.entries()[1].caption, QStringLiteral("Atenção"));
    EXPECT_TRUE(prompt.entries()[1].defaultYes);
}
