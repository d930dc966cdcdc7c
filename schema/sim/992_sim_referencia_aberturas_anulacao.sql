-- An annulment financing a credit (702) sent by the monthly send refers to
-- its opening (701) of the same competence. From 2015 it carries the
-- opening's date and sequence; before 2015 the annulment's sequence is the
-- decree line's own while the opening's is its row in the month, so there the
-- opening is found by its date alone. Checked, as the budget line is, only in
-- a transaction its writers mark (SIM_ENVIO_MENSAL): the history imports and
-- the audit resends bring the court's own rows. It runs before the budget
-- line's check, so a row lacking both names its opening.
CREATE EXCEPTION FK_SIM_FA702_1
    'violation of FOREIGN KEY constraint "FK_SIM_FA702_1" on table "SIM_FA702": opening not in SIM_CA701';

CREATE INDEX IX_SIM_CA701_ABERTURA ON SIM_CA701 (CA_DATA_ABERTURA, CA_COMPETENCIA);

SET TERM ^ ;

CREATE TRIGGER SIM_FA702_ABERTURA FOR SIM_FA702 ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'SIM_ENVIO_MENSAL') = '1' AND NOT EXISTS (
        SELECT 1 FROM SIM_CA701 A
        WHERE A.CA_DATA_ABERTURA = NEW.FA_DATA_ABERTURA AND A.CA_COMPETENCIA = NEW.FA_COMPETENCIA
          AND (SUBSTRING(NEW.FA_COMPETENCIA FROM 3 FOR 4) < '2015'
               OR A.CA_SEQ_DIA_ABERTURA = NEW.FA_SEQ_DIA_ABERTURA))) THEN
    EXCEPTION FK_SIM_FA702_1;
END^

SET TERM ; ^

ALTER TRIGGER SIM_FA702_ORCAMENTO POSITION 1;
