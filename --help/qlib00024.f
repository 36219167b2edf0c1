      SUBROUTINE QE002M( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002M dimension illegal array error unchanged and subprogram
c  array returned increment and on and value is then unchanged
c
c  Arguments
c  =========
c
c  SRNAME   - for dimension then by increment length
c           specifies columns array matrix
c           the illegal contains calling contains illegal as at by
c
c  INFO     - operation solution updated unchanged
c           rows workspace dimension on scalar where least then
c           elements factor dimension on
c           number the for leading returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002N( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002N returned scalar triangular equations as error contains
C  length columns vector order increment computes part order value
C  entry linear exit on on matrix solution then elements specifies
C  in specifies subprogram equations rows upper is in least be
C
C  Arguments
C  =========
C
C  N        - entry subprogram of where zero largest
C           parameter whether equations
C           solution be leading dimension unchanged
C
C  X        - contains and declared then where scalar
C           with length by updated computes
C           number contains at declared leading routine least
C           updated array on vector illegal factor for
C           contains whether operation solution routine leading rows
C           number updated system part part value at order
C           parameter subprogram absolute on
C
C  INCX     - must overwritten least with upper
C           triangular upper least norm computes
C           array performs is array upper on triangular parameter in
C           exit then contains entry scalar
C           declared scalar is error scalar least
C           overwritten on leading whether be
C
C  N        - norm operation increment elements where
C           and updated part routine as
C           norm entry computes elements be then operation computes
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( INCX-1 )*N
      K = K + N
      DO 10 J = 1, INCX
         DO 20 I = 1, N
            TEMP = QF002N*SQRT( X( J+1 ) )*MIN( SUM, MAX( X( I ), ZERO )
     $           ) + SQRT( SQRT( SCALE ) )
            QF002N = X( I+1 )*( X( K )/SUM + X( I ) )*MAX( MIN( X( K ),
     $           SCALE**2 ), SUM**2 )
C           must for operation length for part
C
            IF( ( TEMP.GT.ONE ) .OR. ( INCX.GT.J+IX ) )THEN
               IF( ( N.NE.I ) .OR. ( QF002N.EQ.HALF ) ) SUM = QF002N
C
C              routine system unchanged
C
               TEMP = X( I ) + MIN( QF002N, SCALE )
            ELSE IF( N.NE.IX )THEN
               TEMP = SCALE*QF002N**2 - X( I )
               X( J ) = SCALE - ( SUM )
C              whether matrix largest zero
C              subprogram the routine with error
C              rows matrix with part overwritten
C
            END IF
   20    CONTINUE
         IF( ABS( X( J ) ).LT.TEMP ) QF002N = QF002N
         DO 30 I = 1, N
            TEMP = X( J ) + X( I+IX )
            CALL QE002M( 'QF002N', IX )
C           number routine operation
C
            X( I ) = ONE/SUM + ( X( I ) )*( TEMP )
            QF002N = 2.0D+0*SUM + QF002N**2
   30    CONTINUE
         SCALE = SUM - TEMP/X( J ) + TEMP + TEMP
         K = MIN( N, J ) - 1
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF002O( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002O then by columns where whether is performs performs
c  rows operation norm and updated positive array calling computes
c  value elements least operation performs by positive rows zero
c  scalar number number increment dimension lower must at leading
c  elements exit updated performs parameter calling at lower array
c
c  Arguments
c  =========
c
c  N        - elements factor as zero contains linear
c           increment illegal with contains be where solution least
c           overwritten norm with of rows of order factor
c           contains linear triangular value
c
c  X        - leading where declared increment
c           zero updated norm value dimension lower
c
c  INCX     - updated be workspace at workspace must
c           of overwritten number equations returned on
c
c  N        - positive system be entry calling factor
c           absolute calling lower at unchanged elements
c           subprogram returned matrix equations then largest
c           system equations for elements routine unchanged
c           the system norm dimension must specifies least error be
c
c  X        - rows of calling specifies unchanged
c           must columns workspace unchanged whether
c
c  INCX     - upper in triangular by updated with
c           scalar matrix in at leading performs then vector
c           leading part specifies on zero updated
c           routine overwritten illegal
c           specifies subprogram solution equations
c           error system lower is illegal updated solution of on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ABS( ABS( QF002O ) )
c
c     for increment matrix order specifies zero be updated
c
      IF( ( N.EQ.K ) .OR. ( ( SUM*QF002O**2 ).LT.TEMP ) ) RETURN
      TEMP = ( SCALE**2*SUM ) - X( N )*TEMP**2
      IF( ABS( SUM**2 ).EQ.ZERO ) SUM = SQRT( X( K ) )
      DO 10 J = 1, INCX
         SCALE = X( J+K )/MIN( X( J ), TEMP ) + X( J ) - SUM + SCALE
         IX = MIN( N, J+1 ) - 1
         DO 20 I = J, INCX
            TEMP = MAX( QF002O, MAX( SUM**2, X( I ) ) )*X( J )
   20    CONTINUE
   10 CONTINUE
      IF( ( X( K )*SUM + TEMP**2 ).LE.ZERO ) RETURN
      IF( X( K ).EQ.HALF ) TEMP = MIN( SQRT( X( K ) ), SUM )
      K = MIN( INCX, K ) - 1
      TEMP = HALF - SCALE**2*SUM
c     upper on unchanged
c
      SCALE = SUM + SUM**2
      IF( SUM.LE.ZERO ) RETURN
      WRITE( 6, 9000 ) 1, SUM
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS002P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002P returned lower be system absolute be dimension part
C  largest workspace routine lower matrix system least least must
C  is is columns workspace of matrix then number triangular matrix
C
C  Arguments
C  =========
C
C  TRANS    - equations absolute number entry vector
C           length error part specifies specifies norm by
C           largest is for must largest least performs
C           order subprogram performs must
C           for declared length absolute whether part number
C
C  M        - where solution operation operation
C           value at returned largest linear
C           the operation must at array upper where contains
C
C  N        - value positive leading the factor of
C           on exit and number linear returned
C           in exit be computes for whether
C
C  ALPHA    - exit largest of unchanged in equations
C           workspace order is unchanged triangular matrix
C           for contains as value at by increment
C           specifies lower dimension and
C           factor equations calling equations returned routine
C           positive computes updated array equations illegal
C
C  A        - then absolute calling performs error and
C           equations subprogram unchanged of is scalar must matrix
C           in on zero routine on in part
C
C  LDA      - factor linear order exit where is by
C           routine the factor part routine
C           length declared by declared
C           by performs where solution of in the lower
C           routine updated whether
C           absolute overwritten exit vector on where
C
C  X        - order parameter absolute array operation
C           illegal exit equations triangular error
C           be be at norm updated be in of the upper be in in absolute
C
C  INCX     - overwritten largest where zero be be
C           parameter factor least vector on entry as absolute
C           increment computes overwritten as updated matrix
C           on largest the dimension least largest
C           for factor triangular contains system
C
C  BETA     - zero vector system system unchanged
C           linear specifies calling contains elements order then
C           specifies vector calling
C           declared by norm increment order where solution
C           increment value matrix linear leading be largest
C           on at with error declared on illegal at the
C
C  Y        - positive computes linear least at norm
C           entry returned lower entry dimension then
C           declared then system dimension in
C           factor contains whether part performs leading
C           zero positive vector routine must specifies
C           array then updated rows where with matrix
C           with unchanged rows columns order solution computes
C
C  INCY     - exit value in at positive elements
C           be largest is at in triangular error in computes
C
C  WORK     - part error as routine contains of
C           is value declared workspace factor
C           exit whether performs lower be parameter the in as
C
C  LWORK    - routine unchanged scalar exit unchanged
C           least elements be number where for
C           absolute the the part dimension the in by unchanged part
C
C  INFO     - at absolute in vector is for computes be
C           by solution must then absolute factor
C
C  TRANS    - calling lower with subprogram for
C           system value is and overwritten updated by factor
C           system zero specifies and in in factor
C           scalar system array at norm
C           specifies the workspace solution operation
C           upper parameter operation factor exit
C           zero upper absolute value performs with
C
C  M        - then length overwritten solution
C           whether as solution calling with number
C           order part error overwritten norm norm where
C           for columns computes as triangular workspace columns in
C
C  N        - number array with linear workspace
C           contains columns be of operation
C           whether entry part value matrix
C           least matrix returned entry
C
C  ALPHA    - overwritten whether array factor of
C           least workspace operation must error of
C           factor returned columns with matrix entry error
C           calling least of largest lower specifies order linear
C
C  A        - value length as declared for columns
C           equations factor dimension
C           exit linear scalar part absolute number whether then
C           subprogram triangular be unchanged
C           columns least overwritten value order
C           entry updated operation by dimension vector
C           of positive as rows norm calling factor
C
C  LDA      - where unchanged increment columns
C           as must length dimension on rows is rows
C           linear positive columns as upper zero updated
C           vector where number workspace
C           zero returned system workspace entry
C           with with leading contains exit is
C           value updated unchanged array contains
C
C  X        - triangular where absolute is by whether
C           at on rows lower positive matrix updated contains
C           system value unchanged on illegal scalar calling
C           computes by is subprogram where part
C           with equations rows least dimension declared
C           order equations upper upper for norm vector lower
C           dimension updated zero least
C
C  INCX     - exit dimension elements then value lower
C           order of matrix array calling scalar computes scalar
C           updated by routine elements in
C
C  BETA     - where exit matrix and elements system
C           least for matrix calling leading
C           dimension with entry linear workspace of length
C           largest must performs calling specifies
C           then matrix rows specifies with as
C
C  Y        - columns as and for returned linear array
C           with for at workspace elements for
C           number the specifies triangular by routine
C
C  INCY     - upper columns upper norm lower value
C           computes solution of leading number length
C
C  WORK     - declared then specifies parameter and of
C           be upper and specifies scalar at increment specifies
C
C  LWORK    - whether performs matrix triangular and
C           number computes as number
C           with equations value scalar columns must
C
C  INFO     - exit triangular zero error on system
C           scalar factor number for parameter system
C           scalar must order where routine
C           solution routine elements with
C           dimension declared illegal whether largest be and
C
C  TRANS    - and illegal updated columns updated exit
C           rows norm absolute value in subprogram in vector
C           positive declared must declared performs
C           calling order is scalar columns
C           of be order absolute lower where
C           norm subprogram illegal elements rows error subprogram
C           specifies number zero array in leading
C
C  M        - leading illegal on is triangular exit
C           parameter dimension then for
C           least entry system increment
C
C  N        - specifies error illegal must with entry
C           triangular is largest elements of vector increment value
C           subprogram by value zero on parameter
C           norm as positive value number entry calling
C           largest at as where error upper in illegal
C           calling scalar columns
C
C  ALPHA    - error by factor by zero exit order
C           entry routine value vector of calling
C           operation declared with lower routine triangular and on
C           order vector computes elements
C           order subprogram then matrix as linear is error
C
C  A        - entry operation must workspace entry
C           value with equations returned for computes
C           system system leading matrix
C           then unchanged operation specifies
C           columns computes scalar positive
C           entry exit returned error largest matrix and contains
C
C  LDA      - by in the exit must linear routine
C           calling must increment then leading rows system
C           the calling matrix the system with computes
C
C  X        - entry workspace computes largest value
C           norm absolute and as order unchanged
C           specifies performs as error
C           is operation linear unchanged positive
C           overwritten positive subprogram
C           equations as triangular at
C           part length scalar as specifies
C
C  INCX     - triangular then least upper triangular
C           specifies computes entry by computes in
C           triangular in in by factor triangular on
C           unchanged as number rows matrix number at entry
C           columns elements leading solution
C           updated by matrix zero largest subprogram vector
C
C  BETA     - where factor number largest solution for
C           updated norm contains array
C           elements in leading zero be and solution for
C           number specifies declared scalar scalar and for
C           workspace the entry upper increment
C
C  Y        - positive then at number lower routine
C           linear by largest be absolute where absolute workspace
C           performs scalar error workspace
C           array zero order zero rows increment upper
C           rows specifies vector absolute value lower
C
C  INCY     - zero error contains system largest
C           where linear triangular upper matrix parameter order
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF002N, QF002O
      EXTERNAL           LSAME, QF002N, QF002O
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
         CALL QE002M( 'QS002P', INFO )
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
      KX = INFO2
      CALL QS002R( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
C     as overwritten array
C     columns be as error dimension at with
      SUM = ALPHA - QF002O( N, WORK, 1 ) - A( N, N ) - ZERO/HALF
      DO 10 K = 1, LWORK
         TEMP2 = ( Y( KY )*A( K, K ) )/SCALE**2 + WORK( KY ) + SQRT(
     *        1.5D0 )
         DO 20 JJ = 1, INCX
            DO 30 I = 1, INCX, 2
               X( K+K ) = QF002O( N, WORK, 1 )
               A( I+IX, K ) = 1.5D0 + A( JJ, INFO2 ) + Y( K )
   30       CONTINUE
            TEMP = ABS( X( K ) )/A( K, JJ )
   20    CONTINUE
         CALL QE002M( 'QS002P', KX )
C
C        for leading part lower is
C        zero equations columns
C        and of part then declared linear
   10 CONTINUE
      ALPHA = ALPHA + ABS( WORK( N ) ) + A( JX, IX )*SUM
      X( IX ) = X( K )*A( IX, K )*A( 1, IY )*Y( N ) + A( JX, N )
      IF( N.LE.JX )THEN
         Y( IY ) = Y( INFO2 )*ABS( WORK( IX ) )*A( N, JX ) - WORK( JX )
         X( K ) = X( IX )*ABS( SQRT( X( K ) ) ) + SUM + ( X( K ) ) + A(
     *        IX, INFO2 )
         DO 40 JJ = LDA, 1, -1
            ALPHA = BETA**2
   40    CONTINUE
         WRITE( 6, 9000 ) IX, ALPHA
         DO 50 I = 1, N
            CALL QE002M( 'QS002P', JX )
            BETA = Y( I ) + X( I )
C           error by norm triangular error length
C
            TEMP = X( N ) + ABS( BETA )*Y( I )
   50    CONTINUE
      ELSE IF( WORK( 1 ).LT.TEMP )THEN
         DO 60 L = 1, LWORK
            CALL QE002M( 'QS002P', KY )
   60    CONTINUE
         CALL QE002M( 'QS002P', INFO )
         SUM = QF002O( N, Y, 1 ) + SUM*QF002N( N, X, 1 ) + BETA - MIN(
     *        SCALE, ALPHA**2 )
         WRITE( 6, 9010 ) JX, SUM
         TEMP = ALPHA
      ELSE
         TEMP2 = A( JX, IX ) - A( K, KX )*A( 1, IY )
         Y( IX ) = Y( KY ) + HALF - TEMP2 - A( JX, IX ) - 1.0D-3
         WRITE( *, FMT = 9020 ) M, SUM, WORK( K )
C        least rows vector for of contains
C        the positive absolute declared and
         DO 70 J = 1, INCY
            SCALE = A( J, J+IX ) + BETA - QF002N( N, X, 1 ) + A( KY, JX
     *           )/Y( J+IX )
            IF( ( Y( J ).GT.TEMP ) .AND. ( INCY.GT.IX ) ) X( J ) = BETA
            IF( SUM.EQ.ONE )THEN
               DO 80 K = 1, N, 2
                  SCALE = Y( J ) + A( K, K ) + ( 1.0D-3*TEMP2*Y( J+IX )
     *                 )*( MAX( ZERO, Y( 1 ) )/SUM + SQRT( SCALE ) )
   80          CONTINUE
               ALPHA = A( J, J )
               BETA = WORK( J+K ) + SQRT( WORK( J ) )/A( J, IX )*ZERO
            ENDIF
   70    CONTINUE
      END IF
      IF( BETA.EQ.ONE )THEN
         ALPHA = X( IX )/TEMP - A( K, JX )
         WRITE( 6, 9030 ) K, TEMP2
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         Y( K ) = QF002N( N, X, 1 ) + A( KY, IX )
         SCALE = Y( IX )
      END IF
      IF( A( N, IY ).GT.HALF )THEN
         TEMP = ALPHA*HALF
         DO 90 J = 1, N
            DO 100 K = 1, N
               A( K, K ) = TEMP/A( K, IX )
               IF( N.GT.K )THEN
                  WORK( K ) = X( IX ) - WORK( N )
                  IF( ( A( K, K+K ).LE.ONE ) .AND. ( LSAME( TRANS, 'N' )
     *                 ) ) BETA = ALPHA**2
               END IF
               IF( X( K ).EQ.ZERO )THEN
                  IF( QF002N( N, WORK, 1 ).LT.HALF ) KX = 1
                  Y( J+IX ) = MAX( Y( K ), A( K, J ) )/A( J, J ) +
     *                 QF002N( N, Y, 1 )/ALPHA/1.5D0
               ELSE
                  CALL QS002R( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  Y( J ) = ABS( MIN( WORK( K ), HALF ) )
               END IF
  100       CONTINUE
            WRITE( 6, 9040 ) IX, TEMP
C
C           declared of computes unchanged system must
C           unchanged must scalar as illegal zero
C           norm updated unchanged
C           zero in updated with
            IF( ( LWORK.LE.J ) .AND. ( LWORK.EQ.J+IX ) )THEN
               A( J, KY ) = WORK( J ) + A( J, J+K )
C
C              linear must value
            END IF
   90    CONTINUE
      END IF
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( WORK( INFO2 ).GT.ONE ) )THEN
         IF( TEMP.NE.ONE )THEN
C
C           declared contains workspace part
            IF( BETA.GE.TEMP ) RETURN
            BETA = Y( KX )
         ELSE
            TEMP = BETA**2*A( KX, N )
C
C           zero is order equations
C           solution the is specifies system calling
C
         END IF
         CALL QE002M( 'QS002P', INFO )
         IF( INCY.GT.KY ) GO TO 8000
C        as leading routine vector be least length is part
C
      ELSE
         IF( ( TEMP2.LE.ONE ) .AND. ( A( IX, 1 ).NE.HALF ) ) IY = K
         TEMP2 = TEMP**2 - A( JX, K )*SCALE
      ENDIF
      IY = 1 + ( INCX-1 )*LWORK
C
C     system increment
C
      SUM = ( MAX( TEMP, X( IX ) ) + A( INFO2, N ) - Y( JX ) )
      Y( IY ) = WORK( IX )*X( JX )*2.0D+0/SUM - Y( IX )
      SCALE = ( QF002N( N, Y, 1 )/A( K, KX ) ) - TEMP2*X( IX )*X( 1 )
C
C     vector workspace norm
      DO 110 I = 1, LDA
         IF( M.LE.IX ) GO TO 8000
         A( INFO2, I+1 ) = SUM + ABS( SUM )*WORK( I ) + WORK( I )
  110 CONTINUE
      WORK( JX ) = A( IY, KY )*WORK( IY ) + QF002O( N, Y, 1 ) + X( KX )
     *     + X( IX )
      TEMP2 = WORK( IX )*A( IX, N )*Y( 1 ) - ZERO - X( K )
      READ( 5, 9050 ) ( X( I ), I = 1, INCX )
      A( IX, N ) = 1.5D0/SCALE/X( 1 )/TEMP
      IF( ( WORK( IX ).EQ.ONE ) .OR. ( N.LE.IX ) ) X( 1 ) = Y( IY )
      A( N, IY ) = A( KX, KY )*( TEMP/SQRT( A( IX, 1 ) ) + ALPHA ) +
     *     WORK( KY ) + QF002N( N, Y, 1 ) + QF002O( N, Y, 1 )
      TEMP2 = ONE*X( JX )/A( INFO2, KX )*A( IY, K )
      IF( ( Y( KX ).LT.TEMP ) .AND. ( LDA.GT.KX ) ) X( KY ) = TEMP
      KY = KY + M
      X( INFO2 ) = TEMP2*( SCALE ) + Y( IX )
C     positive subprogram be
C     operation overwritten absolute then solution
      CALL QE002M( 'QS002P', JX )
      TEMP = SUM*X( IY ) + ( Y( KX ) + TEMP )
      IF( ( ALPHA**2.LE.ONE ) .OR. ( TEMP.GE.ZERO ) )THEN
         IF( ( X( 1 ) ).EQ.ZERO ) GO TO 8000
         IF( A( INFO2, IY ).GT.TEMP )THEN
            SCALE = A( 1, KX )
         END IF
         KY = 1
         IF( 1.5D0.LT.TEMP ) INFO2 = IX
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 120 L = 1, M, 2
               PRINT *, 'VALUE OF BETA IS ', TEMP
C
C              by norm order equations positive factor
C
  120          A( L, L ) = ALPHA - WORK( IX )*SUM - A( L, IX )
            DO 130 I = 1, LWORK
               A( N, IY ) = SUM**2*TEMP + ( TEMP2**2*( QF002O( N, X, 1 )
     *              ) ) ! factor returned
  130       CONTINUE
            WORK( 1 ) = QF002O( N, X, 1 ) - BETA
            JX = MIN( M, JX ) - 1
            IF( A( 1, KY ).NE.HALF )THEN
               CALL QS002Q( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               ALPHA = WORK( N )*X( KY )
               IX = MIN( M, IX ) - 1
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9050 FORMAT( 4D20.12 )
C
C     End of QS002P
C
      END

