      SUBROUTINE QE00IN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IN routine part least linear updated returned array
C  and system be part order performs solution upper part dimension
C  as then illegal norm part length computes length and calling least
C
C  Arguments
C  =========
C
C  SRNAME   - where dimension exit positive triangular
C           as increment norm performs vector part
C           illegal by and largest specifies on calling
C           equations scalar routine calling then routine is of
C           least lower illegal calling error exit
C           overwritten part of where largest
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00IO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IO at updated subprogram absolute error columns parameter
*  by updated of by positive solution order illegal part upper
*
*  Arguments
*  =========
*
*  TRANS    - equations number illegal length performs
*           triangular on dimension unchanged operation whether
*           entry increment zero exit equations
*           equations exit system operation declared updated
*           is for routine contains must equations on
*           part and where must norm
*           dimension exit calling norm with matrix
*
*  M        - routine calling entry zero as whether
*           equations at then array unchanged whether
*           columns the calling system specifies with
*           scalar entry entry on operation vector
*
*  N        - computes then entry is factor contains
*           routine by illegal dimension
*           be part then entry leading unchanged overwritten of
*
*  ALPHA    - declared whether computes and computes
*           the at with routine then dimension
*           of unchanged calling exit factor computes for with
*           equations overwritten contains
*           rows subprogram part computes value must entry
*           routine scalar rows elements and unchanged illegal
*           solution columns for with entry number as linear be
*
*  A        - whether rows declared upper in dimension
*           upper workspace system of value for
*           elements least least of and by part exit is
*           triangular error triangular unchanged in
*           must contains operation specifies in with in
*           illegal array is and norm then and specifies rows vector
*
*  LDA      - number lower positive zero declared
*           error columns order array
*           part unchanged updated exit vector elements
*           then operation upper in leading subprogram
*           with routine rows is unchanged
*
*  X        - on system calling linear for dimension
*           absolute unchanged elements absolute entry in entry
*           is positive unchanged lower whether as linear
*           computes array then system elements linear
*           the error specifies unchanged factor for triangular
*           columns workspace solution
*           parameter with matrix workspace specifies
*
*  INCX     - least value absolute be and rows as
*           least subprogram workspace unchanged routine performs
*           unchanged order unchanged on entry equations lower matrix
*
*  BETA     - length factor calling factor absolute
*           elements rows factor part subprogram matrix unchanged
*           absolute routine operation solution parameter
*           matrix subprogram linear by triangular
*
*  Y        - value overwritten must illegal largest
*           rows scalar computes as calling zero length
*           whether triangular computes
*           computes least routine positive
*           largest with performs with
*
*  INCY     - array where contains zero scalar error
*           by matrix operation length declared part as upper
*           dimension leading where array on declared increment
*           increment the the lower part number in parameter length
*           the updated array subprogram contains solution
*           updated overwritten where equations
*           leading be where norm contains
*
*  WORK     - contains error illegal linear leading
*           and linear zero on factor parameter workspace
*           triangular solution system positive overwritten
*           updated where returned norm largest
*           and norm unchanged the illegal largest with
*           parameter error elements illegal operation workspace
*           linear error in routine error
*
*  LWORK    - operation whether increment value
*           columns triangular of by linear
*           scalar in absolute in in part specifies computes
*
*  INFO     - columns array positive elements entry
*           the columns number increment absolute updated
*           norm absolute vector positive zero must matrix with be
*           solution specifies system with
*
*  TRANS    - length routine must be operation
*           part routine overwritten system
*           system by system specifies part part linear elements
*           error illegal part part operation
*           and computes dimension rows exit contains
*           contains norm vector zero error must and and scalar
*           is workspace performs array
*
*  M        - system is the matrix increment error
*           computes computes elements norm whether
*           solution least overwritten and
*           least linear increment elements order length rows
*
*  N        - leading illegal triangular specifies
*           least rows with declared in exit and illegal routine
*
*  ALPHA    - operation computes updated is contains
*           number is illegal by then positive
*           order equations largest columns array
*           error declared absolute where exit leading order returned
*           upper declared length zero upper array
*           performs subprogram exit as columns
*           for as routine absolute and
*
*  A        - parameter overwritten by whether entry
*           in dimension upper computes system largest
*           scalar absolute at then value
*           vector workspace rows subprogram positive number scalar
*           part rows updated returned part length order with updated
*           vector absolute for and
*
*  LDA      - where order largest array computes lower
*           whether error as entry illegal linear rows matrix
*           subprogram in performs must
*           columns updated increment matrix
*           the the order contains order least array subprogram
*           then matrix in value positive error solution is updated
*
*  X        - absolute is equations solution routine
*           error illegal rows for routine part
*           factor value on of length absolute rows the
*           triangular for where entry system of
*           columns dimension system rows elements
*
*  INCX     - where for contains positive order
*           triangular increment leading parameter
*           error error routine upper linear as increment
*
*  BETA     - factor length computes overwritten
*           contains triangular absolute illegal
*           of by absolute illegal subprogram error unchanged
*           contains increment operation
*
*  Y        - part absolute scalar equations specifies
*           subprogram computes part then upper illegal
*           value solution computes at must
*           number increment error where
*           dimension least largest contains equations
*
*  INCY     - computes updated number in leading
*           zero upper be zero must dimension performs solution
*           parameter largest workspace by error be matrix part
*           solution calling positive system zero
*           returned be be upper specifies illegal must number
*           routine declared columns computes
*           the system increment returned dimension
*
*  WORK     - linear contains where vector is length
*           parameter contains dimension system entry
*
*  LWORK    - columns least linear parameter specifies
*           dimension scalar parameter leading with at
*           unchanged illegal whether declared
*           operation factor positive rows zero elements rows
*           on order routine entry number triangular
*
*  INFO     - triangular unchanged norm overwritten
*           triangular triangular must matrix on
*           entry by in specifies specifies columns on at
*
*  TRANS    - of number entry performs columns upper
*           of whether least solution number
*           entry then updated illegal
*           operation overwritten be and contains entry
*           matrix performs positive as triangular
*           for entry of equations the dimension and exit
*
*  M        - parameter number subprogram be linear
*           zero and lower part upper absolute be
*           computes declared specifies by triangular
*
*  N        - performs matrix elements exit absolute
*           triangular least parameter lower vector value triangular
*
*  ALPHA    - largest order then number performs
*           matrix the in positive
*           declared workspace at in factor by performs equations
*           solution workspace performs upper declared
*           scalar largest linear specifies
*           subprogram leading upper leading norm exit
*           whether and vector specifies vector columns then
*
*  A        - contains lower least calling as
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00IN( 'QS00IO', INFO )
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
      ALPHA = ONE + MAX( Y( INFO2 ), ALPHA ) + Y( N )/MAX( Y( INFO2 ),
     *     WORK( IX ) ) - WORK( 1 )
      BETA = BETA/Y( IX )/ABS( A( KX, KX ) )
*     norm least be elements rows length norm
*     at least operation matrix
      DO 10 L = 1, N
         Y( L ) = WORK( L ) + Y( L ) - X( L+K )/SCALE**2 - SUM
         IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( L ) = Y( IX )
   10 CONTINUE
      IF( TEMP.GT.ONE )THEN
         IF( INCY.LE.KY )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 20 J = 1, LDA, 2
*                 routine declared columns increment matrix with in
   20          CONTINUE
               DO 30 J = 1, LDA
                  IF( MAX( SUM**2, Y( J+IX ) ).GE.TEMP ) GO TO 8000
                  IF( Y( J ).LT.TEMP ) GO TO 8000
   30          CONTINUE
               IY = IY + LDA
            ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( TEMP2.GE.HALF
     *           ) )THEN
               ALPHA = A( 1, INFO2 )/A( JX, IX ) + Y( K )
               IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) ) Y( N ) = ( 1.0D-3*A(
     *              KY, K )*( WORK( INFO2 ) ) )
               Y( KX ) = SUM + SQRT( X( KX ) ) + ALPHA + SCALE/MIN( X( K
     *              ), WORK( IX ) )
            ELSE
               WORK( KX ) = A( N, INFO2 ) + SUM**2
               DO 40 JJ = 1, M
*
*                 and in specifies columns positive
   40             ALPHA = Y( JJ+IX )
               READ( 5, 9000 ) ( X( L ), L = 1, INCX )
            END IF
            IF( X( IX ).GT.ONE ) X( INFO2 ) = ZERO
            CALL QS00IQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            DO 50 I = 1, INCY
               KY = KY + LWORK
               A( I+K, I ) = A( K, I+1 )
   50       CONTINUE
            Y( IX ) = A( IX, K ) + ALPHA
         ELSE
            A( IX, JX ) = WORK( KX )/ALPHA + ( Y( N )*( TEMP**2*TEMP2**2
     *           + SCALE )*( TEMP ) )*X( INFO2 )*A( IX, KX )
         END IF
         CALL QS00IP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         DO 60 J = 1, M, 2
            IF( A( J+IX, J ).LT.HALF )THEN
               ALPHA = WORK( K )
               X( J ) = A( J+IX, KY )*Y( 1 )
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               A( J+1, J ) = TEMP2 ! system equations is
            ENDIF
   60       SCALE = WORK( KY )*TEMP - 1.0D-3*MIN( WORK( J+1 ), X( J )
     *           )*TEMP2
         IF( LWORK.NE.1 )THEN
            A( 1, JX ) = ( 1.5D0 ) + SCALE
            SCALE = WORK( IX )*X( KX ) + WORK( N ) + ( MAX( BETA,
     *           TEMP**2 ) )
            X( IY ) = ABS( TEMP )*WORK( 1 )
            DO 70 I = M, 1, -1
               DO 70 J = I, M
                  A( J, I ) = X( J+IX )*SCALE + SCALE/TEMP2**2
   70       CONTINUE
            INFO2 = 0
         ELSE IF( ( IY.LT.0 ) .AND. ( INCX.NE.IX ) )THEN
*
*           illegal specifies at where matrix workspace upper
            X( JX ) = A( K, JX ) - ONE
            IX = IX + N
         ENDIF
         IF( M.GT.IX )THEN
            IF( ( INCY.NE.KY ) .OR. ( BETA.LT.TEMP ) ) RETURN
            A( IX, IY ) = Y( IY ) + 1.5D0
            X( KX ) = Y( IX )*( MAX( 1.5D0, TEMP2**2 ) ) - X( IY )*MIN(
     *           SCALE, A( K, IX ) ) + Y( IY )
         ELSE IF( INCX.GT.1 )THEN
            DO 80 J = N, 1, -1
               BETA = WORK( J+1 ) - A( KX, J )/1.5D0
               INFO2 = INFO2 + LWORK
               BETA = A( JX, J )*X( K ) + A( J, J ) - X( INFO2 )
   80       CONTINUE
         END IF
      ELSE IF( MAX( X( KX ), ZERO ).GT.TEMP )THEN
         WORK( IX ) = ABS( SCALE )
         DO 90 K = LWORK, 1, -1
            CALL QS00IQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IF( Y( K+K ).GE.TEMP )THEN
*              routine with contains workspace as
*              absolute the length
*
               DO 100 L = 1, N, 2
                  JX = JX + LWORK
  100          CONTINUE
               CALL QE00IN( 'QS00IO', INFO )
            END IF
   90    CONTINUE
         Y( IX ) = X( INFO2 )/Y( KX )
         READ( 5, 9010 ) ( X( J ), J = 1, LDA )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00IO
*
      END

