-- The order in which a run staged the rows of the history tables whose files
-- are read back from them (ledgers BA 308, BC 305, BD 302, liquidations
-- LQ 612). A rerun's clearing deletes the month's rows and the database puts
-- the new ones in the freed places: the read-back sorts by this number so that
-- a rerun sends its lines in the order of a first run. Every insert, the
-- writers' own statements and imports included, takes the next number; an
-- update keeps the row's place. The stand-in ledger procedure's work table,
-- emptied and refilled per managing unit, numbers its rows the same way: the
-- trial balance (BC 305) reads them in the order they were filled.
CREATE GENERATOR GEN_ORDEM_GRAVACAO_SIM;

ALTER TABLE SIM_BA308 ADD ORDEM_GRAVACAO BIGINT;
ALTER TABLE SIM_BC305 ADD ORDEM_GRAVACAO BIGINT;
ALTER TABLE SIM_BD302 ADD ORDEM_GRAVACAO BIGINT;
ALTER TABLE SIM_LQ612 ADD ORDEM_GRAVACAO BIGINT;
ALTER TABLE NBCASP_BALANCETE_CONTABIL ADD ORDEM_GRAVACAO BIGINT;

SET TERM ^ ;

CREATE TRIGGER SIM_BA308_ORDEM FOR SIM_BA308 BEFORE INSERT
AS
BEGIN
  NEW.ORDEM_GRAVACAO = GEN_ID(GEN_ORDEM_GRAVACAO_SIM, 1);
END^

CREATE TRIGGER SIM_BC305_ORDEM FOR SIM_BC305 BEFORE INSERT
AS
BEGIN
  NEW.ORDEM_GRAVACAO = GEN_ID(GEN_ORDEM_GRAVACAO_SIM, 1);
END^

CREATE TRIGGER SIM_BD302_ORDEM FOR SIM_BD302 BEFORE INSERT
AS
BEGIN
  NEW.ORDEM_GRAVACAO = GEN_ID(GEN_ORDEM_GRAVACAO_SIM, 1);
END^

CREATE TRIGGER SIM_LQ612_ORDEM FOR SIM_LQ612 BEFORE INSERT
AS
BEGIN
  NEW.ORDEM_GRAVACAO = GEN_ID(GEN_ORDEM_GRAVACAO_SIM, 1);
END^

CREATE TRIGGER NBCASP_BALANCETE_CONTABIL_ORDEM FOR NBCASP_BALANCETE_CONTABIL BEFORE INSERT
AS
BEGIN
  NEW.ORDEM_GRAVACAO = GEN_ID(GEN_ORDEM_GRAVACAO_SIM, 1);
END^

SET TERM ; ^
