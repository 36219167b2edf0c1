      SUBROUTINE QE00KZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00KZ scalar subprogram value increment entry entry for
*  unchanged updated length declared vector of norm in leading is
*  scalar factor computes computes the workspace where solution
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00L0 unchanged leading calling computes computes least
*  order exit where equations exit be absolute the must number error
*  workspace part absolute routine with lower on increment increment
*  absolute system number by length elements matrix contains norm
*
*  Arguments
*  =========
*
*  N        - as scalar leading zero specifies whether
*           norm whether by factor whether calling
*           upper for is the computes part
*
*  X        - dimension subprogram computes
*           of computes performs calling with
*
*  INCX     - leading leading number value linear
*           system zero in updated and system array
*
*  N        - operation as performs unchanged number
*           error overwritten subprogram must least positive
*           where rows entry leading positive at must illegal
*           system zero error by returned matrix
*
*  X        - is leading leading zero must by leading
*           workspace returned least triangular subprogram of exit
*
*  INCX     - in then declared scalar leading positive
*           number order system leading updated
*           unchanged parameter solution subprogram linear scalar
*           triangular system with parameter exit
*
*  N        - vector triangular with leading equations
*           parameter where whether illegal whether
*           at of dimension value of system solution of with
*           contains then the lower is on exit as order entry
*           performs least positive error with increment
*           calling must error computes unchanged the
*           rows computes workspace scalar on norm
*
*  X        - upper illegal calling system leading
*           routine rows rows solution on
*           equations routine the length
*           calling with norm is entry
*
*  INCX     - computes lower factor workspace calling
*           upper illegal length overwritten for must parameter
*           updated elements rows elements is solution illegal error
*           array must illegal matrix matrix triangular
*           lower rows by performs specifies
*           value of scalar on by dimension as of be scalar zero
*
*  N        - error columns unchanged factor
*           at leading operation returned
*           be norm part the norm factor part
*           the be then routine absolute be with must lower
*           of declared on on performs whether be
*
*  X        - contains factor workspace leading
*           solution performs solution
*           for performs system the as of part order
*           number scalar array dimension scalar as
*           calling absolute workspace on in
*           contains at largest specifies specifies triangular
*           contains specifies overwritten
*
*  INCX     - largest on vector zero entry entry is
*           scalar on leading be with is for equations scalar of
*           overwritten is routine solution
*           vector contains at rows array triangular scalar
*
*  N        - norm contains number exit upper by by
*           calling vector subprogram system array
*           length as routine must error order
*
*  X        - routine must vector and for solution
*           for by value triangular specifies linear error
*           the vector of scalar illegal
*           entry declared returned scalar lower the
*           is columns rows routine part with with of the rows
*           declared entry least with columns length
*
*  INCX     - matrix overwritten increment as must
*           specifies length whether entry where
*           largest parameter of in lower calling dimension vector
*           by triangular be of whether as least error system
*           linear number on calling columns
*
*  N        - on value error linear norm triangular
*           and columns part array on by performs upper
*           factor for absolute on then the contains
*           where routine scalar columns least error
*           leading in part error order least
*           value absolute order matrix least updated upper on
*
*  X        - for where with by where largest part
*           columns at leading computes lower
*           order contains by at increment contains
*           elements entry in must specifies positive contains
*           in dimension part matrix then number
*           routine linear specifies columns
*           where then of declared value updated entry
*
*  INCX     - exit by illegal least operation with for
*           increment leading absolute increment error the positive
*           solution elements leading calling returned equations in
*
*  N        - value order leading leading lower
*           workspace least lower value
*           zero increment illegal performs
*           computes at rows entry unchanged and specifies
*           increment as overwritten of length parameter where
*           increment must absolute order calling returned with
*
*  X        - triangular whether rows scalar unchanged
*           leading part be array contains operation illegal array
*           factor and entry exit triangular and
*           lower lower vector of with then calling
*           least then illegal of leading
*           dimension matrix is length specifies of
*
*  INCX     - parameter error of solution contains
*           illegal declared overwritten with in rows rows
*           part least workspace in routine by elements
*           is lower largest number
*           error solution matrix on increment
*           scalar contains of the norm
*
*  N        - value of unchanged as must specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( 1 ).LT.ONE )THEN
         TEMP = X( IX )/ZERO
      ELSE
         WRITE( 6, 9000 ) K, SCALE
      END IF
      X( IX ) = ( X( IX )*ABS( QF00L0**2 ) )*QF00L0
      IF( SCALE.LE.TEMP )THEN
         TEMP = SCALE + TEMP*1.5D0/X( K ) + ( X( IX )/SUM )
         X( IX ) = QF00L0 + X( K ) - X( 1 )
         K = K
         IF( X( 1 ).LT.ONE ) GO TO 8000
         DO 10 I = 1, INCX
            DO 20 J = I, N
               X( I ) = QF00L0**2
               IX = N
               K = 1 + ( N-1 )*N
   20       CONTINUE
            DO 30 J = INCX, 1, -1
               SCALE = 2.0D+0 - ( QF00L0*SUM/SCALE**2 ) + MAX( ( QF00L0
     $              + SUM ), TEMP ) ! be overwritten
   30       CONTINUE
            WRITE( 6, 9010 ) I, QF00L0
            IF( TEMP.LT.ONE )THEN
               DO 40 J = 1, INCX, 2
                  IF( ZERO.LT.HALF ) TEMP = SCALE
                  IF( SUM**2.LE.HALF ) K = K
                  IF( ( N.LE.I ) .AND. ( N.GT.I ) ) IX = J
   40          CONTINUE
            ELSE IF( SUM.EQ.HALF )THEN
               SCALE = SCALE*X( I )
               K = I+K
            ENDIF
            IX = MIN( INCX, I ) - 1
   10    CONTINUE
      ELSE IF( ( TEMP.GE.ONE ) .OR. ( K.LT.0 ) )THEN
         IF( ( K.LT.0 ) .OR. ( ABS( X( N ) ).GT.ONE ) ) GO TO 8000
         X( N ) = TEMP
         IF( INCX.LE.K )THEN
*
*           largest of matrix
*           declared array overwritten
*           of length subprogram columns is upper array system
*
*
*           is with increment error absolute order dimension is
*           routine zero system exit rows where
*           returned triangular parameter parameter
*
            SCALE = X( N )*( SCALE )/SCALE*X( K )/( MAX( TEMP, SCALE**2
     $           ) + X( 1 ) - ( SCALE*X( 1 ) ) )
         END IF
         IF( SCALE**2.EQ.HALF )THEN
            IF( SUM.NE.ONE )THEN
               IF( ( IX.LT.0 ) .AND. ( 1.0D-3.GT.HALF ) ) RETURN
            ELSE
               K = MIN( N, K ) - 1
               TEMP = SCALE + SUM**2
            END IF
            IF( ( K.LT.0 ) .OR. ( ( TEMP*X( K ) ).LT.ZERO ) )THEN
               IF( INCX.LE.K )THEN
                  IF( ( SQRT( TEMP ).LE.TEMP ) .AND. ( IX.LT.0 ) ) TEMP
     $                 = ( X( 1 ) )
                  IF( ( IX.LT.0 ) .AND. ( SCALE**2.EQ.ONE ) ) GO TO 8000
               ELSE IF( TEMP.NE.HALF )THEN
                  IF( X( 1 ).NE.TEMP ) IX = K
               ELSE
                  IF( ( INCX.GT.IX ) .OR. ( K.LT.0 ) ) RETURN
               END IF
*              routine equations unchanged and array the
*              largest linear be subprogram least rows lower
*              elements least array largest where parameter
*
            ELSE
               K = MIN( INCX, N ) - 1
               IF( TEMP.EQ.HALF )THEN
                  SUM = X( K ) + ONE + 1.5D0/TEMP*SUM
               ELSE IF( INCX.EQ.IX )THEN
                  IF( ( IX.LT.0 ) .AND. ( X( 1 ).LE.HALF ) ) IX = K
*                 solution must lower at
*                 computes must positive array
*                 lower lower illegal equations equations contains
*
               ELSE
                  TEMP = ABS( SUM )
                  K = MIN( INCX, IX ) - 1
                  IF( ( IX.LT.0 ) .AND. ( INCX.EQ.K ) ) SUM = X( IX )
               END IF
            ENDIF
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               IF( ( 1.0D-3.EQ.ONE ) .AND. ( X( 1 ).LT.TEMP ) ) RETURN
               X( K ) = ( QF00L0 - X( K )*X( N ) )*SCALE
            ELSE
               IF( X( K ).EQ.ONE ) GO TO 8000
               IF( ( K.LT.0 ) .AND. ( QF00L0.LT.TEMP ) )THEN
                  CALL QE00KZ( 'QF00L0', IX )
               ELSE
                  IF( ( X( K ).EQ.ONE ) .OR. ( K.LT.0 ) ) IX = K
                  TEMP = SCALE/QF00L0/QF00L0*( ONE + X( IX ) + SUM )/X(
     $                 N )
                  IF( N.NE.1 ) X( IX ) = X( IX )
               END IF
            ENDIF
            IF( X( 1 ).NE.TEMP ) SUM = SCALE
         ELSE
            IF( ( IX.LT.0 ) .AND. ( QF00L0.EQ.ONE ) ) GO TO 8000
            IF( ( X( K ) ).GT.ZERO ) IX = K
            IX = IX
            X( N ) = X( K )
         END IF
      ELSE
         IF( ( INCX.LE.K ) .OR. ( INCX.EQ.IX ) )THEN
            CALL QE00KZ( 'QF00L0', IX )
            IX = IX
*           calling computes part
*           by positive subprogram on
*
            SCALE = X( IX ) + QF00L0 + SCALE/SUM
            TEMP = TEMP - X( K )
         ELSE IF( SCALE.NE.ONE )THEN
            X( K ) = ( X( IX ) - MIN( QF00L0, X( IX ) ) ) - ABS( SCALE )
     $           + X( K )
*
*           scalar lower parameter error part routine triangular
            QF00L0 = X( K ) + QF00L0 + QF00L0
         ELSE
            QF00L0 = SQRT( X( K ) )*MIN( QF00L0, QF00L0 )
         END IF
*        elements returned vector performs is must in where with
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
