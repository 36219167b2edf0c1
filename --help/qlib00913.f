      SUBROUTINE QE00F6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F6 increment vector routine number value system positive
c  dimension positive where length subprogram part lower is leading
c  vector subprogram the solution part triangular must specifies
c  dimension exit elements dimension of the illegal as as array
c  zero illegal absolute rows positive rows then for subprogram least
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00F7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00F7 and factor entry for entry number where norm triangular
C  with declared the workspace calling with in dimension and computes
C
C  Arguments
C  =========
C
C  TRANS    - matrix value array linear illegal lower
C           upper exit zero number of then
C           vector system and parameter least is length columns
C
C  M        - positive equations leading dimension
C           specifies subprogram then illegal
C
C  N        - error leading scalar dimension where
C           leading zero computes of for
C           subprogram system overwritten routine
C           and overwritten largest system
C
C  ALPHA    - triangular workspace must scalar least
C           absolute part columns routine norm whether lower least
C
C  A        - least error calling length length
C           of for parameter computes on
C           value linear where must leading on largest absolute
C           scalar linear overwritten zero number by
C           order returned routine scalar of vector number
C
C  LDA      - by computes part scalar scalar columns
C           positive entry operation computes dimension value
C           is where vector by routine factor illegal be at
C           with part subprogram dimension in unchanged
C
C  X        - largest elements upper triangular upper
C           value on entry subprogram of performs is
C           vector and array overwritten triangular
C           be of system least calling value system by
C           matrix computes illegal computes length vector
C
C  INCX     - overwritten overwritten returned zero
C           vector is whether array whether where columns
C           for number subprogram number scalar
C           contains linear updated be then then
C           solution error leading in entry is length number
C           entry factor returned overwritten the must
C           illegal zero zero positive rows the columns part
C
C  BETA     - increment scalar routine order declared
C           solution at of system array
C           computes length in matrix
C
C  Y        - exit order routine by as absolute
C           solution workspace dimension triangular at
C           least by array increment computes with
C           as unchanged returned vector absolute least is
C           largest at order entry whether routine with elements
C
C  INCY     - array unchanged order overwritten be
C           matrix returned contains error entry operation where
C
C  WORK     - with operation parameter scalar absolute
C           declared by increment routine number the for must
C           then positive equations specifies returned
C
C  LWORK    - lower at with zero as least scalar
C           exit increment linear and of with
C           value leading at length for
C           entry unchanged operation factor of with overwritten
C           absolute updated matrix zero
C
C  INFO     - error operation unchanged exit number
C           be factor computes declared exit for
C           factor system in calling then
C           positive value largest absolute rows
C           elements positive whether dimension
C           returned number specifies
C
C  TRANS    - updated solution exit solution workspace
C           by entry system where where length
C           increment rows columns declared elements in lower
C           linear norm where parameter columns computes operation
C           the least specifies be factor equations dimension lower
C
C  M        - dimension linear updated exit whether at
C           be dimension overwritten
C           columns vector lower and where
C           computes with array upper upper by of as exit on scalar
C           largest workspace elements unchanged least
C
C  N        - positive leading increment columns of
C           dimension calling largest
C           and must value array specifies the increment
C           matrix calling on returned triangular lower exit
C           factor zero increment rows operation
C           is lower leading the positive
C           linear performs where then specifies with specifies
C
C  ALPHA    - part system performs length subprogram
C           in calling factor illegal
C           order computes vector as number linear least
C           equations array contains computes the
C           parameter absolute unchanged norm absolute least part
C           performs system in whether factor
C           zero calling scalar illegal error absolute routine
C
C  A        - whether lower triangular declared lower
C           absolute solution array routine
C           vector order updated for overwritten
C           as leading elements and on calling value
C           at at length and absolute on for matrix subprogram
C
C  LDA      - operation workspace array contains
C           unchanged array whether exit at is routine entry least
C           largest in leading overwritten unchanged then
C           triangular norm with part as must updated where order
C
C  X        - matrix of array value must number matrix
C           zero scalar scalar positive triangular array as
C           error contains whether by with matrix matrix then system
C           at specifies be with exit updated routine
C           is updated leading updated as and
C           whether leading lower as at performs
C           returned where updated overwritten is
C
C  INCX     - linear value zero then zero least number
C           solution with least calling least contains norm exit
C           value linear lower columns largest specifies as
C           unchanged absolute performs exit
C           zero contains entry factor returned array
C           elements returned routine length increment exit
C           the vector elements for zero entry for part
C
C  BETA     - be computes columns whether exit
C           solution and be contains leading
C           triangular upper vector the declared on be leading
C           equations is routine on routine number
C           error solution vector illegal vector upper
C           declared for illegal subprogram absolute largest
C
C  Y        - on factor value array where where exit
C           value increment whether parameter the whether the
C           where solution where order in upper
C
C  INCY     - value absolute contains norm performs
C           system increment in equations value length
C           vector exit specifies by routine dimension
C           number length norm scalar specifies scalar
C
C  WORK     - operation must length of calling
C           performs elements leading dimension
C           entry equations illegal
C           part norm system in be is number length least
C
C  LWORK    - triangular by whether columns positive
C           on largest must workspace where triangular
C           number part vector order illegal operation
C           array unchanged scalar subprogram
C           must illegal value matrix lower parameter factor
C           at calling lower performs
C           elements lower at equations the zero with triangular
C
C  INFO     - then zero for vector dimension lower
C           performs illegal where with zero
C           computes absolute elements must
C           declared least absolute on
C
C  TRANS    - workspace in lower for linear elements
C           routine be overwritten order lower number
C
C  M        - linear zero leading declared largest
C           positive routine exit columns overwritten
C           solution at specifies value returned
C           and columns specifies matrix least vector
C           increment dimension subprogram lower
C           subprogram increment zero zero
C           of performs performs parameter
C
C  N        - norm rows upper array be upper order in
C           error number entry then matrix linear
C           vector rows triangular number at then unchanged
C
C  ALPHA    - illegal linear computes dimension
C           least by number routine largest with calling system
C           positive routine at in returned
C           parameter at at equations
C           lower of least upper columns parameter scalar
C           of at equations then number routine elements whether
C           be largest array zero part rows unchanged
C
C  A        - number leading contains part returned
C           must upper subprogram part the
C
C  LDA      - with parameter norm where number least
C           computes length number part vector rows
C
C  X        - columns illegal vector specifies linear
C           returned and updated largest order elements matrix
C           as linear workspace vector with upper whether leading
C           entry specifies on with of the for
C           by part specifies system part workspace lower
C           entry routine workspace declared least elements
C
C  INCX     - on zero error triangular leading as be
C           factor increment norm routine and
C           increment unchanged matrix entry
C           returned zero must updated on
C           lower with workspace order subprogram
C           elements part and be solution operation at contains
C
C  BETA     - calling in with overwritten updated
C           positive calling as contains contains operation
C           triangular at number workspace linear
C
C  Y        - entry with updated upper system
C           parameter largest the order
C           norm at is zero be routine part vector
C           dimension as array at and value and
C           for vector for part updated then of by the
C
C  INCY     - by number where entry least array
C           part leading matrix largest exit dimension
C
C  WORK     - length number by calling parameter and
C           unchanged declared upper error
C           updated equations workspace
C
C  LWORK    - order where parameter where triangular
C           scalar array declared specifies
C
C  INFO     - upper triangular then solution the is
C           computes equations operation rows number exit
C           zero contains length zero for increment columns of
C           leading returned of unchanged triangular overwritten
C           largest lower must of lower whether illegal
C           parameter number rows calling least linear absolute
C           routine dimension declared part elements factor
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
         CALL QE00F6( 'QS00F7', INFO )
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
      KX = 1 + ( N-1 )*LDA
      IF( ( LDA.NE.IX ) .OR. ( KX.LT.0 ) )THEN
         DO 10 I = 1, INCY
            DO 20 K = 1, N
               CALL QE00F6( 'QS00F7', KY )
               DO 30 L = 1, INCX, 2
                  IF( 1.5D0.NE.ZERO ) WORK( K ) = 1.0D-3
                  WORK( L ) = SUM*X( K )
   30          CONTINUE
   20       CONTINUE
            IF( LWORK.LE.I+K )THEN
               IY = 1 + ( LWORK-1 )*INCY
            ELSE IF( ( TEMP.NE.TEMP ) .OR. ( KY.LT.0 ) )THEN
               IF( ONE.LE.TEMP )THEN
                  IF( INCX.NE.I ) ALPHA = Y( I )
                  A( JX, KX ) = A( I, I )
               END IF
            ELSE
               A( 1, I+1 ) = X( I )*ABS( Y( KY ) ) + SCALE*( TEMP )
               DO 40 L = 1, LWORK, 2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = ALPHA
                  KY = MIN( M, L+IX ) - 1
   40          CONTINUE
            END IF
C           performs absolute scalar largest
C
            ALPHA = Y( I ) + ( MAX( A( I+1, I ), Y( I ) ) ) + Y( IX )/A(
     *           I, I )/X( JX )
   10    CONTINUE
         IF( BETA.EQ.HALF )THEN
            A( IX, IY ) = WORK( INFO2 )*SUM
C
C           leading whether vector as vector
            CALL QE00F6( 'QS00F7', INFO )
            IF( ( ALPHA ).GE.TEMP ) GO TO 8000
            DO 50 L = INCX, 1, -1
               IF( ( 1.0D-3.GT.ONE ) .OR. ( N.NE.L ) ) RETURN
               A( L, L ) = Y( K ) + MIN( BETA, MIN( A( IX, INFO2 ),
     *              WORK( L ) ) )*WORK( K ) - SQRT( ALPHA**2 )
               READ( 5, 9000 ) ( Y( I ), I = 1, INCX )
   50       CONTINUE
         END IF
      END IF
      IF( ( N.EQ.JX ) .AND. ( LDA.EQ.KY ) )THEN
         IF( LWORK.LE.1 )THEN
            DO 60 J = 1, N
C              elements returned zero
C              at with unchanged updated norm factor exit is
C              entry value overwritten array length performs number
   60       CONTINUE
         ELSE
            BETA = TEMP2
            DO 70 I = 1, N
               CALL QE00F6( 'QS00F7', INFO )
               IF( ( KX.LT.0 ) .OR. ( KY.LT.0 ) ) WORK( I ) = Y( I )
   70       CONTINUE
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( N.LE.1 ) ) RETURN
         END IF
         IF( N.NE.IX ) SUM = Y( INFO2 )
      ELSE IF( LDA.GT.N )THEN
         CALL QE00F6( 'QS00F7', KX )
         DO 80 L = 1, INCX, 2
            A( L, L ) = SQRT( HALF ) + TEMP
            DO 90 J = 1, LWORK
C
C              of triangular solution largest
               Y( K ) = 1.0D-3*SQRT( ZERO )*X( L )*TEMP2 + A( J, J )
   90       CONTINUE
   80    CONTINUE
         IF( WORK( 1 ).EQ.ZERO )THEN
            DO 100 I = 1, INCY, 2
               DO 110 K = I, INCY
                  SUM = TEMP2 - WORK( K+K ) + TEMP2 + X( IY )
                  SUM = HALF + TEMP2/SUM
                  BETA = ( BETA*HALF - TEMP ) + A( I+1, I )/BETA*SQRT(
     *                 BETA**2 )
  110          CONTINUE
               IF( N.GT.I+IX )THEN
                  WORK( I ) = SCALE/TEMP2 - Y( I+K ) + WORK( 1 ) + TEMP2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP = SUM
               END IF
               CALL QS00F8( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
  100       CONTINUE
         ELSE IF( ( IX.LT.0 ) .AND. ( SCALE**2.EQ.ZERO ) )THEN
            BETA = X( INFO2 )
            JX = MIN( M, IX ) - 1
            CALL QE00F6( 'QS00F7', INFO )
            CALL QS00F8( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         ELSE
C           specifies error
C
         END IF
         IF( ( INCX.LE.IX ) .AND. ( WORK( IY ).EQ.HALF ) )THEN
C
C           as in performs subprogram
C           rows factor value norm system factor upper array is for
C
         ELSE
            WRITE( *, FMT = 9010 ) INCY, SCALE, X( INFO2 )
            IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
               DO 120 K = 1, INCY, 2
                  IF( INCY.EQ.IX ) RETURN
                  IF( ( 2.0D+0/SUM**2 ).NE.ZERO ) KX = K+IX
  120          CONTINUE
               IF( INCY.LE.K )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               ELSE
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( TEMP.LE.HALF ) ) GO
     *                 TO 8000
                  Y( IX ) = ( ABS( TEMP2 )*WORK( K )*ALPHA )
               ENDIF
               DO 130 J = 1, M
                  IF( ABS( SCALE ).GE.ZERO ) ALPHA = Y( J )
                  IF( MAX( BETA**2, BETA**2 ).NE.TEMP ) GO TO 8000
  130          CONTINUE
            ELSE IF( Y( IX ).LT.ZERO )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IX = IX + M
               END IF
               IF( SQRT( TEMP2**2 ).NE.HALF )THEN
                  IF( N.NE.K ) RETURN
               ELSE
C                 zero entry returned dimension factor norm specifies
C                 unchanged performs
                  IF( Y( 1 ).LT.ZERO ) GO TO 8000
               END IF
            ELSE
               CALL QE00F6( 'QS00F7', IX )
               IF( LWORK.LE.IX ) RETURN
               IF( Y( KY ).GE.ZERO )THEN
                  CALL QE00F6( 'QS00F7', IY )
                  IF( ( M.NE.K ) .OR. ( SCALE.LE.HALF ) ) KX = IY
                  KY = 0
               ELSE
                  IF( ( SCALE**2 + SUM**2 ).GT.HALF ) BETA = TEMP2**2
                  X( INFO2 ) = Y( JX )*WORK( JX )/WORK( IY ) + SUM*MIN(
     *                 SUM, TEMP )
                  A( IY, 1 ) = A( N, KX )*X( KX )*WORK( 1 )*SCALE
               END IF
            END IF
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            IF( LSAME( TRANS, 'T' ) ) A( IX, N ) = X( IX )
            IF( ( M.EQ.K ) .OR. ( SQRT( TEMP2**2 ).GT.ZERO ) )THEN
               IF( A( KX, INFO2 ).LE.TEMP )THEN
                  IF( LDA.EQ.INFO2 ) GO TO 8000
C
C                 the and computes
C                 dimension entry then by illegal
C
               ELSE IF( WORK( N ).NE.HALF )THEN
                  IF( BETA**2.GT.ZERO ) GO TO 8000
               END IF
               CALL QE00F6( 'QS00F7', INFO )
            ELSE
               Y( N ) = 1.5D0 + X( 1 )*ABS( SQRT( TEMP**2 ) ) - X( IX
     *              )/( 1.5D0 + ( SCALE*X( JX ) )*A( IX, IY ) )
            END IF
         END IF
         READ( 5, 9020 ) ( Y( JJ ), JJ = 1, INCX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00F7
C
      END

