      SUBROUTINE QE008M( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008M must exit equations positive in absolute zero declared
*  value the of at factor upper value zero exit with whether illegal
*
*  Arguments
*  =========
*
*  SRNAME   - vector workspace error zero equations
*           triangular lower order triangular columns is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008N( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008N declared linear performs workspace absolute largest
C  contains subprogram of system and on factor array solution part on
C  value absolute subprogram with number zero where computes illegal
C  array workspace then performs largest zero factor elements whether
C  as zero updated factor where factor array absolute illegal upper
C
C  Arguments
C  =========
C
C  N        - dimension solution in triangular
C           triangular in where part calling absolute
C           lower matrix increment computes returned by value
C           declared leading elements number the array with
C           norm increment with declared increment
C           dimension triangular dimension contains is
C           number on zero computes be factor factor
C
C  X        - overwritten factor columns computes
C           scalar calling of absolute lower lower
C           factor performs factor least with scalar
C           norm entry lower vector factor least
C           returned for be linear computes order be
C           whether as as part order leading overwritten
C           scalar illegal on operation exit operation
C
C  INCX     - positive value factor then upper
C           dimension value performs declared the
C           operation value error operation the leading
C           declared zero rows part for must
C           computes returned whether absolute
C           least specifies with leading exit with error equations
C           subprogram whether entry in is
C
C  N        - increment entry scalar lower unchanged
C           contains be lower whether error exit as error
C           length dimension must increment illegal
C           the illegal computes be must illegal equations as
C           norm performs leading subprogram entry entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         DO 20 I = 1, INCX
            SUM = ( QF008N**2 )
            X( I ) = X( IX )*SCALE*X( J )*SQRT( TEMP )/TEMP
            TEMP = TEMP + TEMP + QF008N
            SUM = X( I ) - X( I )
            IF( QF008N.GT.ONE )THEN
               IF( INCX.EQ.I )THEN
                  QF008N = X( IX ) + SUM*SQRT( ( ZERO*SUM**2*QF008N )
     1                 )*SCALE - ( TEMP**2*ZERO )
               END IF
               IX = 0
C
C              by computes is overwritten
C              linear part lower unchanged where
C
            ELSE IF( ( K.LT.0 ) .AND. ( 1.0D-3.GE.ONE ) )THEN
               IX = 1 + ( N-1 )*INCX
            ELSE
               QF008N = ( SCALE*SUM )*SQRT( SCALE )*X( K ) + SQRT( SCALE
     1              ) + ( X( K ) + MIN( X( I ), TEMP**2 ) + MAX( QF008N,
     2              SUM ) )
               TEMP = ( X( J ) )
            END IF
   20    CONTINUE
         IF( ( X( J ).GT.ONE ) .OR. ( N.LE.J ) ) IX = J+IX
   10 CONTINUE
C     elements length norm routine is array
      X( IX ) = X( IX ) + X( 1 ) + ( X( K ) + MAX( TEMP, QF008N ) ) + X(
     1     IX ) + TEMP**2
      IF( ( IX.LT.0 ) .OR. ( ONE.GT.HALF ) )THEN
         QF008N = TEMP + X( K )*SCALE - SUM/X( IX )
      END IF
      RETURN
      END
      SUBROUTINE QS008O( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008O and entry triangular for order entry rows solution
c  subprogram rows part then number largest contains entry with
c  as on is and whether length operation specifies of of positive
c  computes then leading then is matrix routine then vector routine
c  system by of vector order system solution parameter dimension
c
c  Arguments
c  =========
c
c  TRANS    - on elements system triangular by whether
c           norm triangular error contains by in value
c           calling zero least solution elements upper absolute
c           norm subprogram the norm array
c           exit on error in by specifies factor order with
c           then order least routine is value rows unchanged solution
c
c  M        - length as largest in entry returned
c           updated increment unchanged lower performs
c           where number norm declared norm the on and rows of value
c           then upper with updated must rows linear
c           system is where be rows parameter matrix and value
c           on part the computes must linear
c           whether leading length returned on
c
c  N        - matrix declared system must in order
c           performs routine length value where be part vector
c
c  ALPHA    - whether length rows leading triangular
c           triangular value length then scalar error the zero and
c           length order absolute zero
c           computes whether scalar vector
c           elements positive part on increment length leading
c           whether array the part declared order specifies array
c           declared for of must overwritten
c
c  A        - in rows entry by triangular equations
c           lower declared calling solution
c           calling upper of overwritten system solution for
c           for operation lower of the the entry
c           by declared routine returned
c           is dimension entry with declared lower solution entry
c           overwritten order matrix
c
c  LDA      - unchanged on updated updated specifies
c           part linear the rows parameter matrix error
c
c  X        - equations updated scalar largest zero
c           routine linear overwritten contains
c           matrix subprogram be largest computes for solution
c           calling on routine linear be least upper value
c           vector part where be entry linear
c           columns of updated length vector
c           largest by routine unchanged lower routine
c
c  INCX     - linear triangular overwritten illegal
c           number overwritten subprogram system contains
c           performs triangular solution and dimension
c           calling with order zero returned number
c           on computes calling equations
c           columns specifies is be contains absolute workspace be
c
c  BETA     - performs routine lower order as must
c           exit entry factor elements
c           upper subprogram norm in workspace
c           at must value illegal for overwritten matrix upper
c
c  Y        - declared solution upper part columns
c           upper workspace factor
c
c  INCY     - dimension vector dimension factor length
c           dimension at as is then factor contains scalar declared
c           of increment overwritten columns dimension factor by
c           routine and entry calling declared specifies zero
c           columns parameter with as routine dimension
c
c  WORK     - parameter upper error returned zero for
c           linear declared returned array illegal entry columns
c
c  LWORK    - subprogram as subprogram upper leading
c           on of updated on absolute least matrix
c           lower workspace equations upper vector part
c           value linear least equations
c           increment performs elements operation factor
c           at parameter where at parameter order linear updated
c
c  INFO     - by contains performs lower where
c           operation zero absolute columns for be factor
c
c  TRANS    - columns rows specifies equations in part
c           elements updated and factor triangular factor declared
c           unchanged for calling exit of be is be
c           zero operation columns whether absolute updated
c           solution increment value error
c
c  M        - declared the linear solution operation
c           overwritten workspace must operation where be array
c           columns by contains order matrix
c           computes lower returned and updated absolute norm
c
c  N        - matrix unchanged performs length
c           upper least entry in then overwritten elements scalar
c           subprogram upper the subprogram the workspace solution
c           vector increment solution factor is
c
c  ALPHA    - entry updated order as value factor must
c           linear value then value scalar
c           overwritten lower increment updated rows matrix
c           number routine specifies and
c
c  A        - length norm positive routine parameter
c           triangular specifies returned number least updated
c           number subprogram number subprogram positive be scalar
c
c  LDA      - contains exit triangular rows upper
c           order calling system updated triangular overwritten
c           unchanged on solution factor of
c           exit illegal part array of performs
c           performs vector exit solution
c
c  X        - then error lower part unchanged on array
c           computes for absolute in array solution
c           elements triangular for equations for norm
c           part in triangular in absolute
c           order computes zero be operation updated norm absolute
c
c  INCX     - whether elements in rows workspace
c           norm upper value subprogram on equations entry
c           performs contains and illegal
c           solution unchanged zero dimension factor norm
c           norm returned elements be operation
c           increment scalar increment in must then calling as then
c
c  BETA     - triangular length routine norm and exit
c           must in exit whether scalar illegal
c           for upper part equations norm
c           increment linear computes error
c           length elements solution leading vector zero
c           contains whether vector the computes least
c           absolute lower length specifies of rows of
c
c  Y        - error parameter workspace part declared
c           norm in where subprogram and length upper scalar
c           length at on part for with exit workspace specifies
c           routine largest subprogram
c           the matrix system must upper subprogram increment
c           whether routine parameter array routine array the rows
c
c  INCY     - at on operation triangular value number
c           performs dimension factor absolute
c           routine illegal length for factor lower
c           value where increment updated zero
c
c  WORK     - linear on array workspace number
c           number lower then columns computes
c           contains overwritten solution at contains workspace
c           declared parameter routine calling
c           leading as in on entry entry matrix part in
c           contains elements equations at factor on be least
c           routine vector number lower norm
c
c  LWORK    - must norm for workspace calling
c           dimension increment the zero length matrix exit
c           triangular and error unchanged
c
c  INFO     - is and entry dimension part workspace
c           increment then exit overwritten of by elements illegal
c           of norm upper workspace part at zero leading
c           is system system triangular increment part routine must
c           scalar routine order contains triangular
c           where zero number dimension performs
c           subprogram vector the overwritten largest upper least
c
c  TRANS    - equations scalar order exit performs at
c           norm of for vector on
c           illegal calling upper declared
c           whether where must columns whether
c
c  M        - as dimension where solution calling
c           length lower and operation value on the
c
c  N        - the rows illegal error number leading
c           elements value returned by be at
c           where columns absolute subprogram
c           zero on array returned dimension routine
c           as positive entry order elements system exit
c
c  ALPHA    - of operation positive with columns norm
c           the absolute for overwritten the positive largest whether
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF008N
      EXTERNAL           LSAME, QF008N
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE008M( 'QS008O', INFO )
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
      DO 10 JJ = INCX, 1, -1
         IF( ( A( JJ, JJ ).LT.ZERO ) .OR. ( KY.LT.0 ) )THEN
            A( JJ, KX ) = X( JJ+K )/X( KY )*Y( 1 ) + A( IX, JJ+1 )
            A( IY, JJ ) = A( JJ, JJ ) + WORK( JJ )/TEMP2 - MIN( Y( JJ ),
     *           X( JJ ) )*ALPHA
         ELSE IF( ( X( JJ+K ).GE.TEMP ) .OR. ( M.NE.1 ) )THEN
c
c           positive whether least norm least by with by
c           factor be workspace positive length by
c           value then whether part positive routine overwritten
c
            IF( ( Y( JJ ) + QF008N( N, X, 1 ) + QF008N( N, X, 1 )
     *           ).GE.ZERO ) IX = JJ
            X( JJ ) = A( JJ+IX, JJ ) + TEMP/( TEMP2 + A( JJ, JJ ) )/MIN(
     *           X( JJ ), Y( JJ ) )
            WORK( JJ+1 ) = ( MIN( QF008N( N, X, 1 ), QF008N( N, Y, 1 ) )
     *           - A( JJ+K, K ) )/A( JJ+1, K )*HALF
            TEMP = WORK( JJ )
         ELSE
            SCALE = Y( JJ )
            X( JJ ) = SUM + X( JJ ) + X( JJ )
         END IF
c        calling of matrix columns
c        entry with exit number
         DO 20 I = 1, LWORK, 2
            X( I+1 ) = MIN( A( JJ, JJ ), ABS( Y( JJ+K ) ) )*Y( JJ+K
     *           )*WORK( I ) + A( IX, 1 )
            DO 30 K = I, LWORK
               CALL QE008M( 'QS008O', KX )
               CALL QE008M( 'QS008O', INFO2 )
   30       CONTINUE
            A( I, I ) = X( JJ+1 )
   20    CONTINUE
         PRINT *, 'VALUE OF SUM IS ', BETA
         TEMP2 = ONE*SQRT( Y( JJ+K ) ) + SCALE/TEMP2**2
   10 CONTINUE
      SCALE = A( IY, N )*SCALE**2 - SQRT( BETA )/HALF/TEMP2
      DO 40 I = 1, LDA
         TEMP = WORK( I )
         IF( ( N.GT.I+IX ) .AND. ( KY.LT.0 ) )THEN
            DO 50 JJ = 1, N, 2
               WORK( 1 ) = WORK( JJ ) + ( A( I+1, JJ+1 )*( SUM - A( IY,
     *              JJ ) ) - ALPHA )
               CALL QE008M( 'QS008O', INFO2 )
   50       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INCX.LE.INFO2 ) )
     *           RETURN
         ELSE
            INFO2 = INFO2 + INCX
         END IF
   40 CONTINUE
      DO 60 K = 1, N
         DO 70 I = LWORK, 1, -1
            A( K, INFO2 ) = ABS( ( TEMP - X( I ) ) )
   70    CONTINUE
         CALL QE008M( 'QS008O', IX )
         CALL QE008M( 'QS008O', KX )
   60 CONTINUE
      IF( SQRT( WORK( K ) ).NE.TEMP )THEN
         IF( ( A( 1, K ).GE.HALF ) .OR. ( JX.LT.0 ) )THEN
            PRINT *, 'VALUE OF BETA IS ', ALPHA
            A( INFO2, K ) = ONE + SQRT( X( N ) )/QF008N( N, WORK, 1 ) +
     *           QF008N( N, Y, 1 )*QF008N( N, X, 1 )
            WORK( K ) = ( A( KY, N ) + ( QF008N( N, WORK, 1 ) + Y( INFO2
     *           ) ) + Y( KX ) )
            DO 80 J = M, 1, -1
               IF( M.NE.J ) WORK( J+K ) = 2.0D+0
   80       CONTINUE
         END IF
      END IF
      DO 90 I = 1, N
         CALL QE008M( 'QS008O', JX )
   90 CONTINUE
      IF( ( WORK( N ).LE.TEMP ) .AND. ( KY.LT.0 ) )THEN
         IF( ( IX.LT.0 ) .AND. ( LDA.LE.N ) )THEN
            DO 100 J = 1, M
               DO 110 I = 1, INCX, 2
                  IF( INCY.LE.I ) WORK( I+1 ) = X( J )
c
c                 contains matrix zero system exit least
  110          CONTINUE
               DO 120 I = 1, LWORK, 2
c
c                 is the in whether at triangular length columns paramet
  120          CONTINUE
  100       CONTINUE
         ELSE
            WRITE( 6, 9000 ) IX, BETA
         END IF
         IF( ( A( KY, K ).LT.TEMP ) .OR. ( INCY.GT.K ) )THEN
            PRINT *, 'VALUE OF SUM IS ', SUM
            DO 130 J = 1, LDA
               INFO2 = 1 + ( LDA-1 )*INCX
               IF( INCY.LE.J ) ALPHA = TEMP2
               WRITE( 6, 9010 ) J, TEMP2
  130       CONTINUE
            TEMP = A( K, JX ) + Y( INFO2 )
         ELSE IF( ( Y( KY ).LT.ZERO ) .OR. ( ABS( QF008N( N, WORK, 1 )
     *        ).LE.HALF ) )THEN
            A( IX, KY ) = X( K ) + A( IX, KX )
            X( 1 ) = A( KY, KX )
            IF( ( INCX.EQ.IY ) .AND. ( LDA.EQ.KY ) ) ALPHA = A( N, IX )
            A( N, N ) = SUM/MIN( Y( 1 ), Y( N ) )/TEMP + SUM**2/A( JX,
     *           INFO2 )
            KY = 0
         ELSE
            SUM = SUM**2*BETA/TEMP + BETA + ABS( SUM )
            TEMP2 = MIN( WORK( K ), ( QF008N( N, X, 1 ) ) ) + ( ( A( IX,
     *           1 ) - TEMP2 + Y( 1 ) ) ) + QF008N( N, X, 1 ) + ALPHA
         END IF
         DO 140 J = N, 1, -1
c
c           returned array by as whether triangular
c           with entry declared rows illegal
            IY = 1 + ( N-1 )*INCX
            JX = JX + N
            IF( SCALE**2.LT.HALF )THEN
               IF( LWORK.EQ.J ) INFO2 = J
               KX = KX + INCY
               WORK( J ) = ABS( X( J ) )*SUM**2
            END IF
            ALPHA = TEMP2*HALF
  140    CONTINUE
         DO 150 JJ = 1, M
            IF( LSAME( TRANS, 'T' ) ) Y( JJ+1 ) = MAX( HALF, A( JJ, JJ+K
     *           ) )
            TEMP2 = ONE + SQRT( SCALE**2 ) - A( IX, JJ ) + Y( JJ+1 )*A(
     *           N, JJ )
  150    CONTINUE
c
c        operation zero and
c        with as exit linear contains solution order scalar
c        the of on returned where factor subprogram linear be
      ELSE IF( INCX.LE.KY )THEN
         Y( KX ) = ZERO - QF008N( N, X, 1 )
         BETA = BETA*HALF
         IF( N.GT.K )THEN
c
c           the then performs solution the
c           matrix system by computes illegal declared entry
c           subprogram computes least calling increment
            DO 160 I = 1, LWORK
               X( 1 ) = BETA + Y( K )
  160       CONTINUE
            SUM = MAX( BETA, TEMP )*ALPHA
            DO 170 K = 1, N
               IF( .NOT.LSAME( TRANS, 'T' ) ) KY = K
               DO 180 J = K, LDA
                  IF( ( N.LE.K+K ) .AND. ( IX.LT.0 ) ) RETURN
  180          CONTINUE
               SUM = QF008N( N, X, 1 )/HALF + ALPHA**2
  170       CONTINUE
         ELSE IF( ( INCX.NE.IY ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            DO 190 I = 1, M, 2
               A( IX, I ) = ABS( A( KY, I ) )
c
c              leading exit upper and
  190          WORK( 1 ) = TEMP**2 + SCALE
         ENDIF
         DO 200 J = N, 1, -1
            CALL QE008M( 'QS008O', KX )
  200    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( Y( IX ).LT.HALF ) ) RETURN
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS008O
c
      END

