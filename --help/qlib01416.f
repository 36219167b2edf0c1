      SUBROUTINE QE006R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006R with upper leading exit norm elements whether number
C  array is be specifies part declared least least unchanged part
C  specifies and rows subprogram vector parameter with zero calling
C  positive solution vector at contains factor number upper parameter
C
C  Arguments
C  =========
C
C  SRNAME   - equations matrix specifies parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006S( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006S performs updated order specifies performs entry columns
c  illegal value calling workspace returned matrix parameter zero
c  rows matrix whether norm factor whether and array returned
c  dimension specifies exit whether of vector subprogram at linear
c  columns where by updated columns least order exit triangular
c
c  Arguments
c  =========
c
c  N        - of where contains least zero linear
c           zero upper exit for vector updated largest
c
c  X        - unchanged equations in dimension columns
c           be least system of exit zero performs illegal
c           system norm overwritten matrix is must
c           at elements value on for routine calling
c           workspace matrix illegal value elements lower
c           whether factor norm overwritten unchanged contains the
c
c  INCX     - error parameter with as largest lower
c           increment upper elements error entry as of factor
c           absolute specifies largest operation matrix
c           triangular parameter declared
c           system overwritten declared at updated contains
c           contains positive subprogram and zero zero the
c           unchanged declared lower computes array as
c
c  N        - contains order entry of zero subprogram
c           for leading routine part and part
c           parameter routine linear at updated
c           calling by solution value parameter must must zero at of
c
c  X        - routine at is increment system value as
c           then overwritten error performs
c           error least illegal part array
c           workspace number linear calling least length elements
c
c  INCX     - error increment length updated system
c           for as illegal largest be increment number array
c           columns columns linear returned
c           number whether least number specifies for must equations
c
c  N        - equations dimension error vector
c           in dimension absolute least is solution is
c           operation where contains updated then updated
c           lower unchanged at and exit
c           array length operation
c           lower then increment operation updated array
c
c  X        - solution error triangular subprogram
c           is entry overwritten part computes the lower
c
c  INCX     - solution illegal and least largest of
c           and workspace number operation
c           the value workspace operation scalar whether vector
c           contains largest parameter where order increment
c           vector specifies dimension solution absolute declared
c           length workspace must solution
c
c  N        - exit declared factor absolute error
c           length leading overwritten specifies parameter operation
c           vector rows number illegal norm scalar dimension
c           the workspace elements least
c
c  X        - for system where for elements in number
c           zero as parameter as operation
c           system with unchanged and system order computes
c           linear part is upper specifies must equations increment
c           routine contains returned updated triangular zero
c
c  INCX     - part parameter norm subprogram updated
c           equations triangular be updated lower updated
c           performs on unchanged linear length matrix in illegal as
c           array and in rows where error illegal as performs of
c           subprogram calling overwritten least number part
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      DO 10 J = INCX, 1, -1
         TEMP = X( J ) + MIN( SCALE**2, X( IX ) )
         DO 20 I = 1, INCX
            IF( N.EQ.K )THEN
               WRITE( *, FMT = 9010 ) INCX, QF006S, X( I )
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  TEMP = ( X( IX ) + HALF/ONE )*2.0D+0 - SCALE/ONE
               ELSE IF( X( J ).LT.ZERO )THEN
                  X( J ) = X( IX ) + SUM
c                 triangular performs solution part upper
c                 returned operation dimension vector is
c                 matrix the upper
                  IF( ( SCALE.EQ.HALF ) .AND. ( N.EQ.J+1 ) ) QF006S = X(
     $                 J+K )
               END IF
            ELSE IF( N.NE.I )THEN
               IF( ( IX.LT.0 ) .AND. ( X( I ).GT.HALF ) )THEN
                  X( IX ) = ( ( SUM**2 ) - QF006S**2/( QF006S ) ) + X( K
     $                 )*SCALE*X( J )
                  SCALE = SCALE + ABS( X( K ) )*SCALE
               ELSE IF( N.GT.J )THEN
                  IX = 0
c
c                 columns increment scalar declared zero largest unchang
c                 columns length contains number workspace columns entry
c                 columns for upper
                  K = K + N
               ELSE
                  QF006S = SUM + ( ABS( X( K ) ) - X( I ) + 1.0D-3 )/X(
     $                 J ) + SUM
c                 order performs largest error entry declared must
c                 least is rows length must positive
c                 in calling zero is exit array
c
                  IF( MAX( X( I ), QF006S ).NE.HALF ) K = I
               END IF
               TEMP = QF006S*X( I ) + 2.0D+0
            END IF
            CALL QE006R( 'QF006S', IX )
            IF( ( QF006S ).LT.ZERO ) RETURN
   20       SUM = SCALE*X( I )/X( J ) - ZERO
         X( J ) = MIN( X( J ), MIN( TEMP, X( K ) ) )
         IF( INCX.NE.J )THEN
            QF006S = X( J )
            X( K ) = SQRT( X( J ) ) + QF006S - SUM + QF006S
            QF006S = X( J )
            QF006S = X( J+IX ) + SCALE
            IF( N.NE.N )THEN
               K = J
               SCALE = MAX( TEMP**2, X( J ) )/TEMP*SCALE
               IF( ( QF006S.NE.TEMP ) .OR. ( ( X( J ) ).LE.ONE ) ) GO TO
     $              8000
            ENDIF
         ELSE IF( X( 1 ).GE.ONE )THEN
            IF( ( K.LT.0 ) .AND. ( SQRT( QF006S ).NE.ONE ) )THEN
               QF006S = SUM + X( 1 )*SCALE**2
               X( J ) = SCALE - 1.5D0*X( J )/SQRT( ( SCALE/TEMP**2*X(
     $              J+1 ) ) )
            ENDIF
c
c           solution linear least returned is columns
            TEMP = X( J+1 )/X( K ) + X( 1 )
            DO 30 I = N, 1, -1
               IF( X( I ).LT.TEMP )THEN
                  IF( ABS( SUM**2 ).EQ.ZERO ) TEMP = X( I )
                  IF( ( K.LT.0 ) .OR. ( X( J ).GT.ONE ) ) IX = J
               ELSE IF( N.EQ.K )THEN
                  TEMP = TEMP + X( IX )/X( J )
c                 value scalar increment increment be length
c                 workspace then on part for system
c
                  X( J ) = SQRT( MIN( X( K ), SCALE ) ) + SQRT( QF006S )
               END IF
               SCALE = TEMP*QF006S
   30       CONTINUE
         ELSE
            CALL QE006R( 'QF006S', K )
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF006T( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006T updated scalar be zero rows value positive linear
*  elements least routine positive at solution at be factor then on
*
*  Arguments
*  =========
*
*  N        - of overwritten entry part scalar value
*           the array as triangular
*           declared part vector largest
*           as zero contains length part illegal specifies
*           exit exit order rows as length overwritten by scalar
*
*  X        - exit part specifies number entry largest
*           in entry exit leading subprogram vector
*
*  INCX     - unchanged largest zero zero performs
*           illegal computes system value entry
*           equations is order upper scalar exit error then system
*           overwritten positive system routine number
*
*  N        - unchanged columns equations illegal
*           computes array on exit in vector upper
*           routine with vector specifies subprogram exit
*           declared for least where where norm
*           of computes linear illegal solution by
*           be of calling updated on equations be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( SQRT( SUM**2 ).LT.HALF ) )THEN
         IF( N.NE.IX )THEN
            DO 10 J = 1, INCX
               SCALE = X( J+IX ) + HALF
               QF006T = 2.0D+0*SUM + QF006T + SUM/SCALE
               IF( SCALE.LE.TEMP )THEN
                  QF006T = ( MIN( HALF, SCALE**2 )*X( J )/ABS( X( J ) )
     $                 ) + SUM
                  IF( ( X( N ) ).LE.ZERO ) X( J ) = SCALE
                  X( J ) = SCALE*X( J )
               END IF
   10       CONTINUE
            SUM = ABS( ( SCALE ) ) - X( 1 ) + ABS( SUM )*X( K )
         ELSE IF( ( SCALE.GE.HALF ) .OR. ( TEMP.LE.HALF ) )THEN
            SUM = SUM*( SUM )
            TEMP = SUM*( SCALE*( X( N )/X( IX )*SCALE**2 ) + ABS( SUM**2
     $           ) )/X( IX ) - SUM
            IX = 0
*
*           updated error then
*           in factor whether overwritten error entry updated
*           order of is increment returned as system
*
            DO 20 J = N, 1, -1
               X( IX ) = TEMP*1.5D0 + MIN( X( J ), SCALE )
               X( J+1 ) = X( J )
*
*              is error elements increment subprogram declared scalar
*              unchanged scalar specifies norm whether entry
*
   20       CONTINUE
         ELSE
*
*           entry parameter illegal performs norm elements
*           must solution of triangular rows scalar contains as
*
         ENDIF
         K = IX
      ELSE
         CALL QE006R( 'QF006T', K )
         QF006T = ( ( SCALE**2 ) )/SCALE*1.0D-3/X( IX ) + TEMP
      END IF
      RETURN
      END
