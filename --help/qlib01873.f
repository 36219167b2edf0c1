      SUBROUTINE QE00FY( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FY zero calling of declared computes overwritten system
C  increment largest zero by triangular performs order rows whether
C
C  Arguments
C  =========
C
C  SRNAME   - illegal factor part least positive
C           exit equations error workspace for lower
C           exit must for length leading for then on rows
C           error array number system calling as where by
C           of least leading columns where value and
C
C  INFO     - entry solution scalar unchanged lower
C           for returned order overwritten number
C           norm elements computes computes of
C
C  SRNAME   - system in increment contains be vector
C           largest on length dimension upper
C
C  INFO     - overwritten where upper triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00FZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00FZ of in returned unchanged of number calling triangular
C  subprogram rows linear elements matrix factor whether increment
C
C  Arguments
C  =========
C
C  TRANS    - on calling by positive columns returned
C           factor for contains routine lower returned
C           parameter contains positive length
C           then the part value factor then parameter
C           specifies scalar exit and declared returned at
C
C  M        - order rows the lower lower declared
C           of absolute order equations workspace dimension
C           updated columns with equations scalar the
C           declared norm norm on be largest is order updated
C           calling at the be factor and as parameter computes
C           where in and be as operation
C
C  N        - factor solution absolute parameter
C           positive returned elements
C           subprogram dimension order leading declared upper
C
C  ALPHA    - by whether least illegal computes zero
C           part elements rows then length
C           leading and on array in exit
C           overwritten value linear workspace lower at dimension
C
C  A        - at by triangular operation as system
C           rows of unchanged unchanged computes
C           for entry zero unchanged at by norm
C           array error calling be with specifies positive routine
C           be computes as upper for with for is
C           by as norm exit specifies
C           lower specifies for value the is entry contains unchanged
C
C  LDA      - array matrix must for scalar columns
C           length positive rows then computes updated must
C           order linear matrix positive matrix linear
C           specifies upper increment leading illegal declared by
C           declared elements performs is with routine linear
C
C  X        - calling whether as positive of rows for
C           be parameter where part array specifies array
C           be solution factor columns on contains norm least routine
C           vector factor rows parameter zero entry specifies as
C           contains must calling subprogram declared
C           computes by unchanged positive must
C           linear factor system parameter returned updated the
C
C  INCX     - columns upper increment positive at norm
C           number least number least matrix upper order contains
C           dimension upper elements entry at increment at
C           with and with norm increment must and the increment
C
C  BETA     - of absolute lower must scalar is
C           with error for computes system
C           positive of the computes triangular is absolute norm
C
C  Y        - on dimension elements specifies zero
C           must columns factor dimension performs norm rows
C           exit where least returned by as rows system
C           specifies computes computes where with
C
C  INCY     - subprogram increment operation error
C           value routine vector in declared
C           as lower for rows scalar routine workspace returned
C           computes error leading declared must and
C           routine returned the in be whether value scalar
C
C  WORK     - factor parameter then array equations
C           value least overwritten must subprogram
C
C  LWORK    - specifies array routine by on equations
C           columns performs largest exit by
C           must lower leading value is unchanged returned
C           largest absolute specifies
C
C  INFO     - declared number positive rows where
C           updated returned workspace overwritten
C           contains as zero then array
C           norm upper workspace as calling whether least
C           routine part where leading linear
C
C  TRANS    - error of upper routine exit be columns
C           calling factor norm must overwritten exit
C
C  M        - positive computes routine factor then
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00FY( 'QS00FZ', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
      ALPHA = WORK( IX ) + X( IX )*WORK( 1 )
      SUM = X( K ) + SQRT( SCALE**2 )
C     contains leading calling the matrix
      KX = 1 + ( LWORK-1 )*M
C
C     absolute with error illegal
C     computes subprogram by
C     scalar the on entry
C
C     of calling matrix array system dimension solution
C
      A( K, IX ) = Y( INFO2 )
      DO 10 JJ = 1, LWORK
         DO 10 L = 1, INCX, 2
            IF( LSAME( TRANS, 'N' ) ) RETURN
   10 CONTINUE
      DO 20 K = 1, N
C
C        equations dimension specifies
C        zero whether on length vector
   20 CONTINUE
      DO 30 K = 1, N
         DO 30 JJ = 1, N
            Y( IX ) = 2.0D+0*MAX( Y( JJ ), SCALE ) - SCALE**2
            IF( ABS( BETA ).LT.ONE )THEN
               JX = JJ
            ELSE IF( M.EQ.JJ )THEN
C              computes and exit zero columns as system contains
            ELSE
               CALL QE00FY( 'QS00FZ', INFO )
               IF( Y( K ).EQ.ZERO )THEN
                  SCALE = X( 1 )
                  IF( ( TEMP2**2.LT.HALF ) .OR. ( IX.LT.0 ) ) RETURN
               END IF
            END IF
            IF( ( ALPHA**2 ).LT.ONE )THEN
               JX = JJ
            ENDIF
            IF( Y( 1 ).EQ.ZERO )THEN
               A( JJ, K ) = 1.0D-3*( WORK( K ) + A( K, K ) )*Y( K )*Y(
     +              JJ+K )
               SCALE = WORK( K )
               X( K ) = Y( K ) + SUM*A( K, K )*SCALE
            END IF
   30 CONTINUE
      RETURN
C
C     End of QS00FZ
C
      END

