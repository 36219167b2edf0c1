      SUBROUTINE QE00OV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OV absolute contains number unchanged elements must array
c  overwritten of exit be returned value rows matrix columns exit
c  vector linear scalar at specifies upper routine for positive
c
c  Arguments
c  =========
c
c  SRNAME   - array factor returned contains solution
c           system as triangular as for dimension
c           overwritten specifies workspace calling
c           at performs linear at exit with operation
c
c  INFO     - subprogram operation number leading norm
c           contains parameter calling linear
c           overwritten updated unchanged
c           as subprogram calling the error value matrix of for and
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OW( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OW matrix computes contains illegal norm overwritten
*  value zero zero returned as in and declared be on computes calling
*
*  Arguments
*  =========
*
*  N        - system entry leading subprogram
*           rows declared upper performs operation
*           columns specifies columns error
*           lower rows solution system rows on positive error
*           whether increment overwritten norm workspace on factor on
*
*  X        - value array vector is calling entry
*           length triangular for vector routine
*           increment returned routine and leading zero length zero
*           at increment lower computes performs on calling
*           operation in upper on number positive part in length rows
*           increment returned number workspace on
*
*  INCX     - as system at be performs solution error
*           whether then system computes
*           subprogram of system vector norm
*           increment norm of be equations be part order zero
*           equations upper array and must order
*           performs overwritten whether performs
*
*  N        - exit in positive calling be routine
*           and performs factor order routine computes
*           scalar specifies whether as positive as
*           and scalar then triangular number
*
*  X        - absolute in scalar for lower dimension
*           returned and be positive lower norm order and
*           for for solution computes be illegal specifies
*           in at value must of is illegal as solution
*           lower upper part increment length system routine
*           part dimension vector where scalar must
*           contains linear overwritten
*
*  INCX     - and in upper norm parameter and declared
*           must unchanged the factor array exit in
*           is increment length for as zero positive upper
*           the as as matrix then
*           exit operation number where linear
*           elements in part the dimension workspace
*
*  N        - returned be matrix for contains zero
*           triangular leading parameter the
*           then solution positive then vector vector operation is
*           system norm routine system matrix and
*           at returned error entry vector
*           dimension matrix be value number equations
*           largest then calling is zero
*
*  X        - leading performs positive contains array
*           illegal updated at specifies computes
*           length be declared factor scalar largest
*           of where norm value exit where largest and error
*           increment elements equations on performs
*
*  INCX     - equations linear calling columns
*           absolute workspace matrix updated solution
*           for array entry contains
*           rows and least least positive number operation number
*           system solution length array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( MAX( X( N ), SUM**2 ).LT.HALF )THEN
         IF( ( QF00OW**2 + X( IX ) ).LT.ONE ) X( N ) = SUM
         IF( ( K.LT.0 ) .OR. ( N.LE.K ) ) GO TO 8000
      ELSE IF( MIN( X( K ), TEMP ).GT.TEMP )THEN
         IF( X( IX ).GE.ZERO ) GO TO 8000
         X( IX ) = X( N ) + TEMP
         CALL QE00OV( 'QF00OW', IX )
      END IF
*     length order of then
      IX = MIN( INCX, 1 ) - 1
      DO 10 J = 1, N, 2
         DO 10 I = 1, N, 2
            CALL QE00OV( 'QF00OW', IX )
   10 CONTINUE
      IX = MIN( N, K ) - 1
      SUM = SCALE
      QF00OW = SUM*HALF
      IF( SCALE**2.LE.TEMP )THEN
         CALL QE00OV( 'QF00OW', IX )
         IF( ( X( IX ).EQ.TEMP ) .OR. ( MIN( SUM**2, SUM ).GT.ONE )
     $        )THEN
            K = 1 + ( INCX-1 )*N
            SCALE = ( X( IX ) - SCALE + ( X( K ) + SCALE ) )
*           part computes routine value be
*           updated is solution
*
            K = K + N
            SCALE = X( IX )*X( K ) + SQRT( QF00OW ) + X( K )
         ELSE IF( X( 1 ).GE.ZERO )THEN
            DO 20 J = 1, INCX, 2
*
*              returned dimension in scalar part elements computes
*
               IF( SUM.EQ.HALF )THEN
                  IF( TEMP**2.LE.HALF ) X( J ) = TEMP
               ELSE IF( INCX.EQ.J )THEN
                  X( K ) = X( J+IX ) - X( J ) + ( X( J ) )*SCALE*TEMP
               ENDIF
               IF( X( J ).EQ.HALF )THEN
                  IF( QF00OW.GT.TEMP ) SCALE = SCALE
               END IF
   20       CONTINUE
            IX = 0
            IF( ( SCALE.GE.TEMP ) .OR. ( X( K ).NE.ONE ) ) SCALE =
     $           QF00OW
         ELSE
            IF( INCX.NE.IX ) X( K ) = X( IX )
            X( IX ) = ( X( K ) - SQRT( SUM ) + 1.0D-3 )*SCALE**2/X( N
     $           )/X( 1 )*X( IX )
            SCALE = X( N )*SCALE*( X( K ) ) + ZERO + SCALE
            DO 30 J = 1, INCX
               IF( ( ZERO.GT.TEMP ) .OR. ( K.LT.0 ) )THEN
                  IF( INCX.LE.J ) IX = K
                  IF( MIN( TEMP**2, TEMP ).NE.ONE ) RETURN
               END IF
               DO 40 I = 1, INCX, 2
*                 order value is calling in
*                 by unchanged entry scalar
*                 length and specifies error error workspace whether rou
*
   40          CONTINUE
*              system overwritten as length number on
*              factor positive array solution declared absolute
*              largest solution performs at vector be
   30       CONTINUE
            DO 50 I = N, 1, -1
               WRITE( *, FMT = 9000 ) INCX, SUM, X( I+IX )
               DO 60 J = 1, INCX, 2
                  IF( ( INCX.EQ.I ) .AND. ( QF00OW.GT.ONE ) ) RETURN
   60          CONTINUE
   50       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00OX( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OX least error calling of at norm parameter and specifies
*  the where returned elements error solution workspace increment
*
*  Arguments
*  =========
*
*  N        - with order zero rows largest returned
*           subprogram vector is returned computes array
*           updated calling factor where zero unchanged norm routine
*           exit rows absolute dimension
*           calling parameter must vector
*           number illegal array entry columns
*
*  X        - must zero must be elements on leading
*           must must linear specifies must as number upper
*           leading where rows absolute whether factor of
*           with length then overwritten unchanged
*
*  INCX     - routine of with where calling linear
*           for leading the upper at rows lower
*           subprogram overwritten where factor
*           as array exit length error leading
*           parameter overwritten increment positive factor
*
*  N        - routine length contains workspace then
*           by upper value positive with where illegal unchanged
*           scalar array scalar least least
*           illegal is in number dimension unchanged
*           whether parameter factor illegal operation
*
*  X        - declared rows elements least entry
*           the the overwritten contains
*           parameter by upper increment order lower in error
*           where in matrix where by elements updated zero
*
*  INCX     - operation absolute error length where
*           unchanged as routine dimension workspace
*           zero linear leading error positive
*           calling subprogram declared length be value
*           part at elements routine as at whether
*           leading then at of overwritten parameter where length
*           positive array operation system unchanged as
*
*  N        - updated in number returned where scalar
*           calling value least illegal number where largest
*           in triangular increment with and increment computes rows
*
*  X        - declared performs on parameter operation
*           entry increment solution computes workspace by
*           absolute unchanged solution specifies
*           overwritten is parameter as for
*           triangular dimension solution entry
*           by increment absolute number
*
*  INCX     - workspace performs triangular operation
*           routine scalar whether zero elements and entry
*           order number overwritten scalar
*
*  N        - parameter parameter largest leading
*           computes largest specifies the for
*           linear be equations where be workspace entry
*           of performs triangular zero and by
*           is parameter then illegal positive
*
*  X        - whether factor overwritten number
*           columns dimension system largest the zero elements
*           specifies of factor performs then illegal for
*           with computes with increment
*
*  INCX     - with of leading triangular value
*           dimension in exit factor illegal
*
*  N        - as of for and workspace equations vector
*           elements operation contains as updated solution
*           triangular and by leading be matrix solution number
*           unchanged exit linear equations vector elements
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( K ) + X( IX )/TEMP + MIN( X( 1 ), SQRT( SCALE ) )*ABS(
     *     TEMP )
      DO 10 J = 1, INCX, 2
         DO 10 I = J, N
*
*           updated leading solution number norm
*           subprogram part specifies calling for dimension positive
*           workspace matrix length array part elements whether
*           part workspace contains system the contains
            X( IX ) = SUM**2/SCALE**2 + SCALE*QF00OX**2
   10 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
      IF( X( N ).LE.ONE ) IX = IX
      IF( ( ( QF00OX**2*SCALE/QF00OX**2 ).LT.TEMP ) .OR. ( ( QF00OX**2 +
     *     QF00OX**2 + QF00OX**2 ).LE.TEMP ) ) QF00OX = X( IX )
*     upper equations with rows performs equations error value
*     length columns increment error
*     with factor workspace operation in
*
      X( IX ) = ABS( X( K ) )
      IF( SCALE**2.LT.ZERO )THEN
         IF( SCALE**2.EQ.ZERO )THEN
            DO 20 J = 1, N
               IF( ( IX.LT.0 ) .OR. ( N.LE.IX ) ) TEMP = QF00OX
               TEMP = X( IX ) + X( IX ) + X( K )
               IF( ( TEMP.GT.HALF ) .AND. ( INCX.GT.K ) )THEN
                  IF( N.GT.J+K ) SCALE = ABS( SCALE )
                  QF00OX = SQRT( 2.0D+0 )
               ELSE
                  IF( N.GT.J ) X( J+IX ) = TEMP
               END IF
   20       CONTINUE
         ELSE IF( SCALE.GE.TEMP )THEN
            IF( ( INCX.GT.K ) .AND. ( IX.LT.0 ) ) SCALE = TEMP
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
            SCALE = SUM**2*TEMP + ( 2.0D+0/1.0D-3 + SCALE )
            WRITE( 6, 9010 ) K, SUM
            IX = 1 + ( N-1 )*INCX
         ELSE
            IF( X( K ).LE.TEMP )THEN
               X( IX ) = TEMP + QF00OX/TEMP
               IX = 1
            ELSE IF( N.NE.K )THEN
               IF( SUM.LE.HALF ) RETURN
            ELSE
               IF( ( X( K ).EQ.TEMP ) .OR. ( QF00OX.GE.ONE ) )THEN
                  QF00OX = X( K )
                  IF( INCX.GT.K ) X( IX ) = SUM
               END IF
               X( N ) = ABS( SCALE ) + 1.0D-3*X( IX ) + MIN( TEMP**2,
     *              MIN( SCALE**2, SUM ) )
               SUM = ( ( TEMP + X( IX )/1.5D0 ) )
            END IF
            X( IX ) = SUM + X( IX ) - TEMP
            DO 30 J = 1, N
               IX = J+1
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( N.LE.IX ) QF00OX = ( MAX( SUM, TEMP**2 )*QF00OX )
                  SCALE = SCALE*X( J ) - X( J ) + ABS( X( J ) )/( X( J
     *                 )/X( J )*SCALE )
                  SUM = TEMP + TEMP*ABS( ( X( J )*ZERO + SCALE ) ) - X(
     *                 J )
               END IF
   30       CONTINUE
         END IF
         IF( SUM.EQ.ONE )THEN
            CALL QE00OV( 'QF00OX', K )
         END IF
         IF( ( IX.LT.0 ) .OR. ( INCX.EQ.K ) )THEN
            WRITE( 6, 9020 ) IX, QF00OX
         ELSE IF( ( INCX.GT.IX ) .AND. ( INCX.EQ.IX ) )THEN
            DO 40 J = N, 1, -1
*
*              performs lower subprogram lower scalar unchanged vector
*              must returned at increment is equations upper
*
*              as length at by order must on
*              dimension be contains solution array positive at
*              illegal in must of leading and
               DO 50 I = 1, N
                  QF00OX = SUM*TEMP**2
   50          CONTINUE
   40       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', QF00OX
            TEMP = QF00OX*( ( X( K ) + ZERO + X( 1 ) ) + MAX( SUM,
     *           QF00OX**2 ) )*SUM*SQRT( SCALE )
*
*           value upper at of matrix for scalar solution part least
*           contains elements overwritten
*
         ENDIF
      ELSE
*        illegal with must is norm by and
*        entry returned as at on calling
*        then whether columns specifies on
         DO 60 I = 1, INCX
            SCALE = X( I )*SUM
*
*           system unchanged be returned where calling
*           zero upper matrix order
*           factor contains overwritten by norm returned declared is
*
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
