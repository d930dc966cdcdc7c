/*
 * Prepares the context and the database that the consortium writers' tests start from. The
 * constructor fills the entity's data in the inherited ctx, then brings the schema of t.db() up to
 * the tables and columns those tests use. A derived fixture's constructor runs after this one, so
 * the rows it inserts can already name the columns added here. The static helpers turn C strings
 * into values for binding, with a null pointer becoming SQL NULL, and the helper that inserts a
 * person is built on them.
 */
#pragma once
// Fixture of the consortium writers' tests: a consortium's context (entity
// type 5, its CNPJ and phone) on the cadastral fixture, and the procurement
// tables and history columns that the ordinary procurement writers define
// (created here, each statement skipped where the schema has it already).
#include "platform/Database.h"
#include "platform/Errors.h"
#include "../cadastro/CadastroTeste.h"
#include "TestSupport.h"

#include <QDate>

// The members are protected because a TEST_F body is a subclass of its fixture and reaches ctx,
// prompt and the helpers that way. GoogleTest builds a new fixture object for each test, so a
// competence or step that one test sets in ctx is not seen by the next.
class ConsorcioTeste : public CadastroTeste {
protected:
    // The base class is complete before this body runs, which is why ctx and t can be used here
    // without further setup.
    ConsorcioTeste()
    {
        ctx.TipoEntidadeSim = 5;
        // Written unformatted as the second field of the expected lines, as in
        // "511","12345678000199". A change here has to be carried into the expected files of the
        // derived tests.
        ctx.CnpjEntidadeSim = QStringLiteral("12345678000199");
        // Stands in for the phone of a person who has none: the party Maria, stored with an empty
        // PESTELEFONE, goes out with 08534561234.
        ctx.FoneEntidadeSim = QStringLiteral("08534561234");
        // The statements run in list order, and the order matters: the unique constraint on
        // SIM_CL503 names CL_SEQ_COMISSAO and CL_DATA_CRIACAO, so it has to follow the statements
        // that add them. The NOT NULL columns added to SIM_CL503 and SIM_MC504 carry a default, so
        // an insert that does not name them still succeeds. A new column can go anywhere after its
        // table exists, but before any constraint that uses it.
        for (const char *sql : {
                 "CREATE TABLE COMISSAOLICITACAO (COLCOD INTEGER NOT NULL, COLSIM VARCHAR(10), COLGESTOR INTEGER, "
                 "COLCRIACAO DATE, COLDATASIM DATE, COLPORTARIACRIACAO VARCHAR(20), COLTIPO VARCHAR(1), "
                 "COLEXTINCAO DATE, COLPORTARIAEXTINCAO VARCHAR(20), COLPARECJURIDICO INTEGER, COLGOVERNO INTEGER, "
                 "CONSTRAINT PK_COMISSAOLICITACAO PRIMARY KEY (COLCOD))",
                 "CREATE TABLE COMISSAOLICITACAOMEMBRO (CLMCOMISSAOLICITACAO INTEGER NOT NULL, CLMPESSOA INTEGER NOT NULL, "
                 "CLMTIPO VARCHAR(2), CLMADMISSAO DATE NOT NULL, CLMSAIDA DATE, "
                 "CONSTRAINT PK_COMISSAOLICITACAOMEMBRO PRIMARY KEY (CLMCOMISSAOLICITACAO, CLMPESSOA, CLMADMISSAO))",
                 "ALTER TABLE SIM_CL503 ADD CL_TIPO_DOCUMENTO VARCHAR(3)",
                 "ALTER TABLE SIM_CL503 ADD CL_CODIGO_MUNICIPIO VARCHAR(3)",
                 "ALTER TABLE SIM_CL503 ADD CL_CPF_GESTOR VARCHAR(14)",
                 "ALTER TABLE SIM_CL503 ADD CL_DATA_CRIACAO INTEGER DEFAULT 0 NOT NULL",
                 "ALTER TABLE SIM_CL503 ADD CL_SEQ_COMISSAO VARCHAR(10) DEFAULT '' NOT NULL",
                 "ALTER TABLE SIM_CL503 ADD CL_PORTARIA_CRIA VARCHAR(20)",
                 "ALTER TABLE SIM_CL503 ADD CL_TIPO VARCHAR(1)",
                 "ALTER TABLE SIM_CL503 ADD CL_DATA_EXTINCAO INTEGER",
                 "ALTER TABLE SIM_CL503 ADD CL_PORTARIA_EXTINGUE VARCHAR(20)",
                 "ALTER TABLE SIM_CL503 ADD CL_DATA_REFERENCIA VARCHAR(6)",
                 "ALTER TABLE SIM_CL503 ALTER CL_COMPETENCIA SET DEFAULT ''",
                 "ALTER TABLE SIM_CL503 ALTER GOVERNO SET DEFAULT 0",
                 "ALTER TABLE SIM_CL503 ADD CONSTRAINT UNQ_SIM_CL503_CONSORCIO UNIQUE "
                 "(CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_DATA_CRIACAO)",
                 "ALTER TABLE SIM_MC504 ADD MC_TIPO_DOCUMENTO VARCHAR(3)",
                 "ALTER TABLE SIM_MC504 ADD MC_CODIGO_MUNICIPIO VARCHAR(3)",
                 "ALTER TABLE SIM_MC504 ADD MC_CPF_GESTOR_COMISSAO VARCHAR(14)",
                 "ALTER TABLE SIM_MC504 ADD MC_DATA_CRIACAO_COMISSAO INTEGER DEFAULT 0 NOT NULL",
                 "ALTER TABLE SIM_MC504 ADD MC_SEQ_COMISSAO VARCHAR(10) DEFAULT '' NOT NULL",
                 "ALTER TABLE SIM_MC504 ADD MC_CPF_MEMBRO VARCHAR(14) DEFAULT '' NOT NULL",
                 "ALTER TABLE SIM_MC504 ADD MC_NOME_MEMBRO VARCHAR(100)",
                 "ALTER TABLE SIM_MC504 ADD MC_ENDERECO VARCHAR(250)",
                 "ALTER TABLE SIM_MC504 ADD MC_FONE VARCHAR(15)",
                 "ALTER TABLE SIM_MC504 ADD MC_TIPO_MEMBRO VARCHAR(2)",
                 "ALTER TABLE SIM_MC504 ADD MC_DATA_ADM INTEGER DEFAULT 0 NOT NULL",
                 "ALTER TABLE SIM_MC504 ADD MC_DATA_SAIDA INTEGER",
                 "ALTER TABLE SIM_MC504 ADD MC_DATA_REFERENCIA VARCHAR(6)",
                 "ALTER TABLE SIM_MC504 ALTER GOVERNO SET DEFAULT 0",
                 "ALTER TABLE LICITACAO ADD LICDATA DATE",
                 "ALTER TABLE LICITACAO ADD LICDATASIM DATE",
                 "ALTER TABLE LICITACAO ADD LICTIPO VARCHAR(2)",
                 "ALTER TABLE LICITACAO ADD LICOBJETO VARCHAR(1000)",
                 "ALTER TABLE LICITACAO ADD LICVALORORCADO NUMERIC(18,2)",
                 "ALTER TABLE LICITACAO ADD LICVALORLIMITE NUMERIC(18,2)",
                 "ALTER TABLE LICITACAO ADD LICHORA VARCHAR(8)",
                 "ALTER TABLE LICITACAO ADD LICABERTURAPROP DATE",
                 "ALTER TABLE LICITACAO ADD LICPARECERJURIDICO INTEGER",
                 "ALTER TABLE LICITACAO ADD LICRESPHOMO INTEGER",
                 "ALTER TABLE LICITACAO ADD LICCOMISSAOLICITACAO INTEGER",
                 "ALTER TABLE LICITACAO ADD LICJUSTPRECO VARCHAR(1000)",
                 "ALTER TABLE LICITACAO ADD LICMOTIVOFORNE VARCHAR(1000)",
                 "ALTER TABLE LICITACAO ADD LICFUNDAMENTLEGAL VARCHAR(1000)",
                 "ALTER TABLE LICITACAO ADD LICORGAOGEREN VARCHAR(1000)",
                 "ALTER TABLE LICITACAO ADD LICPARTICIPASIM INTEGER",
                 "ALTER TABLE SIM_LI501 ADD LI_TIPO_DOCUMENTO VARCHAR(3)",
                 "ALTER TABLE SIM_LI501 ADD LI_CODIGO_MUNICIPIO VARCHAR(3)",
                 "ALTER TABLE SIM_LI501 ADD LI_MODALIDADE_PROCESSO VARCHAR(1)",
                 "ALTER TABLE SIM_LI501 ADD LI_OBJETO VARCHAR(512)",
                 "ALTER TABLE SIM_LI501 ADD LI_VALOR_ESTIMADO NUMERIC(18,2)",
                 "ALTER TABLE SIM_LI501 ADD LI_CPF_RESP_PARECER_JURIDICO VARCHAR(11)",
                 "ALTER TABLE SIM_LI501 ADD LI_NOME_RESP_PARECER_JURIDICO VARCHAR(40)",
                 "ALTER TABLE SIM_LI501 ADD LI_CPF_GESTOR_COMISSAO VARCHAR(14)",
                 "ALTER TABLE SIM_LI501 ADD LI_DATA_CRIACAO_COMISSAO INTEGER",
                 "ALTER TABLE SIM_LI501 ADD LI_SEQ_COMISSAO VARCHAR(10)",
                 "ALTER TABLE SIM_LI501 ADD LI_CPF_RESPON_HOMOLOGACAO VARCHAR(11)",
                 "ALTER TABLE SIM_LI501 ADD LI_RESPON_HOMOLOGACAO VARCHAR(40)",
                 "ALTER TABLE SIM_LI501 ADD LI_DATA_HOMOLOGACAO INTEGER",
                 "ALTER TABLE SIM_LI501 ADD LI_HORA VARCHAR(5)",
                 "ALTER TABLE SIM_LI501 ADD LI_DATA_ABERTURA INTEGER",
                 "ALTER TABLE SIM_LI501 ADD LI_MODALIDADE VARCHAR(2)",
                 "ALTER TABLE SIM_LI501 ADD LI_TIPO VARCHAR(2)",
                 "ALTER TABLE SIM_LI501 ADD LI_SUPERIOR_DESCLASIFICATORIO NUMERIC(18,2)",
                 "ALTER TABLE SIM_LI501 ADD LI_JUSTIFICATIVA_PRECO VARCHAR(510)",
                 "ALTER TABLE SIM_LI501 ADD LI_ESCOLHA_FORNECEDOR VARCHAR(510)",
                 "ALTER TABLE SIM_LI501 ADD LI_FUNDAMENTACAO VARCHAR(255)",
                 "ALTER TABLE SIM_LI501 ADD LI_ORGAO_GERENCIADOR VARCHAR(255)",
                 "ALTER TABLE SIM_LI501 ADD LI_DATA_REFERENCIA VARCHAR(6)",
                 "ALTER TABLE SIM_LI501 ADD TPENVIO VARCHAR(1)"})
            t.db().execSchema(QString::fromLatin1(sql));
    }

    // Takes an ISO date such as "2023-05-10". A null pointer gives a null variant that still has
    // the date type, so the parameter keeps its type while binding NULL. Text that is not an ISO
    // date gives an invalid QDate rather than an error.
    static QVariant data(const char *iso)
    {
        return iso ? QVariant(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate)) : QVariant(QMetaType(QMetaType::QDate));
    }
    // Keeps null and empty apart: a null pointer gives a null variant of string type, while ""
    // gives an empty string. The bytes are read as UTF-8, so accented names can be written
    // directly in the tests.
    static QVariant texto(const char *s)
    {
        return s ? QVariant(QString::fromUtf8(s)) : QVariant(QMetaType(QMetaType::QString));
    }

    // Adds a person for whom only the code, name, CPF, phone and e-mail matter. The address is the
    // same for everyone, and the city is the code '1', not a name, so a test that expects a city
    // name needs a CIDADE row with that code. PESTIPO and PESCNPJ are not set. A phone or e-mail
    // left out is stored as NULL, not as an empty string.
    void pessoa(int cod, const char *nome, const char *cpf, const char *fone = nullptr, const char *email = nullptr)
    {
        // The values go in as named parameters, whose keys are given without the colon, so a name
        // with a quote in it needs no escaping.
        t.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESUF, "
                                   "PESCIDADE, PESTELEFONE, PESEMAIL) VALUES (:C, :N, :CPF, 'Rua A, 10', 'Centro', "
                                   "'62900000', 'CE', '1', :F, :E)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), texto(nome)},
                     {QStringLiteral("CPF"), texto(cpf)},
                     {QStringLiteral("F"), texto(fone)},
                     {QStringLiteral("E"), texto(email)}});
    }

    // Records the messages shown to the user, so that a test can compare them through texts().
    testing_support::ScriptedPrompt prompt;
};
