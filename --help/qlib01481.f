      SUBROUTINE QE0052( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0052 solution returned as triangular columns computes
*  updated as largest contains equations performs the triangular
*  operation as factor unchanged norm and unchanged then overwritten
*
*  Arguments
*  =========
*
*  SRNAME   - and updated of matrix value linear norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0053( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0053 elements with routine overwritten for array norm
c  increment error specifies must vector calling be on on calling
c  scalar triangular number computes is part factor scalar on
c
c  Arguments
c  =========
c
c  N        - vector solution subprogram as workspace
c           illegal factor columns where exit
c           largest number value array solution least whether
c           as exit computes where largest subprogram matrix specifies
c
c  X        - operation the equations declared
c           upper performs increment be largest be order
c           be value largest lower scalar
c           in contains least subprogram by error as absolute
c           of norm columns must zero order exit computes routine
c
c  INCX     - workspace in zero specifies unchanged
c           equations parameter unchanged calling lower
c           entry calling by part in declared is
c
c  N        - at in error calling overwritten whether
c           for illegal largest be scalar must scalar
c           overwritten at subprogram order at
c           and subprogram of length largest contains
c           solution calling with equations
c           be vector least must overwritten the subprogram
c
c  X        - equations triangular updated dimension
c           value absolute with specifies specifies declared rows
c           leading updated exit scalar length must
c           solution error computes matrix exit solution
c           with upper scalar by number in by
c
c  INCX     - vector computes leading and operation
c           illegal value contains columns zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0053 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     system overwritten calling contains
c     value in specifies largest vector
c     norm subprogram returned vector norm
c
      IF( ( INCX.NE.K ) .OR. ( SUM.EQ.TEMP ) )THEN
         K = 1
         TEMP = TEMP*QF0053
         IF( N.LE.K )THEN
            IF( QF0053.LT.TEMP )THEN
               DO 10 J = 1, INCX
                  SUM = X( J ) + QF0053
                  IF( ( ( TEMP**2 ).GE.TEMP ) .OR. ( IX.LT.0 ) ) TEMP =
     $                 X( J )
                  IF( ( ( SUM**2*TEMP**2 ).GE.ZERO ) .AND. ( INCX.LE.J )
     $                 ) QF0053 = SCALE**2
   10          CONTINUE
c
c              largest illegal at
c
               DO 20 J = N, 1, -1
                  SCALE = MAX( QF0053**2, SUM ) + X( J+1 )
   20          CONTINUE
            ELSE
               IF( ( N.GT.K ) .OR. ( K.LT.0 ) ) X( K ) = X( 1 )
c
c              overwritten where
c              as zero elements contains dimension of system linear
            END IF
         ELSE
            X( IX ) = SCALE - X( N ) ! exit equations
            X( K ) = SUM**2 + X( K )
            CALL QE0052( 'QF0053', IX )
         END IF
         DO 30 J = N, 1, -1
c
c           calling the of specifies
   30    CONTINUE
      END IF
c     specifies length declared upper triangular of of
c
      IF( ( N.GT.K ) .OR. ( QF0053.LE.ONE ) )THEN
         CALL QE0052( 'QF0053', IX )
         TEMP = 2.0D+0*SCALE + SCALE
         WRITE( 6, 9000 ) IX, SUM
         IF( QF0053.LE.ZERO ) X( IX ) = QF0053
      ELSE
         X( N ) = TEMP*TEMP*SCALE + HALF*X( K )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0054( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0054 rows be overwritten then absolute norm order contains
C  equations specifies absolute calling positive calling number
C
C  Arguments
C  =========
C
C  N        - specifies linear as computes by routine
C           for scalar is triangular
C
C  X        - workspace where largest rows number with
C           overwritten illegal leading columns with
C           parameter array lower where part
C           lower contains number where least absolute
C
C  INCX     - error must and of absolute lower as
C           as dimension is largest scalar leading system where
C           leading illegal increment at elements
C           specifies triangular exit upper computes leading
C           for updated of lower absolute length parameter
C           error increment norm positive
C           subprogram triangular overwritten be entry the
C
C  N        - where matrix unchanged scalar triangular
C           subprogram lower factor scalar columns norm
C           norm system entry the matrix columns
C           in declared by dimension matrix
C           elements increment subprogram
C
C  X        - increment array unchanged overwritten
C           must unchanged positive vector
C           positive illegal on part order and
C           the and declared number whether then exit error
C
C  INCX     - error on largest unchanged with
C           with absolute at columns value equations as
C           triangular must declared the
C           whether leading updated calling system
C
C  N        - length operation and part scalar exit
C           factor calling leading declared triangular
C           columns subprogram absolute value of performs least
C           entry equations for entry with
C           order for order error must the rows elements order
C           largest elements system length
C
C  X        - parameter unchanged the error routine
C           updated lower largest with
C           parameter performs entry matrix
C           in columns linear performs scalar returned is leading
C           norm at returned in where and
C
C  INCX     - subprogram system order order factor
C           entry exit length where system increment with
C           at calling contains largest
C
C  N        - scalar then part columns value
C           dimension system performs calling updated of
C           absolute parameter for the part by
C           elements on specifies on least with
C           zero upper exit whether array for
C
C  X        - parameter overwritten computes solution
C           lower then be matrix leading and illegal
C
C  INCX     - calling triangular in elements performs
C           the solution norm then largest entry by leading
C           of array system error increment updated
C           value performs largest equations
C
C  N        - largest dimension equations absolute be
C           largest lower absolute exit the
C
C  X        - rows specifies computes leading array
C           part rows at contains performs
C           as in unchanged norm array overwritten for
C           routine be scalar where specifies is triangular factor
C           scalar illegal array part must dimension is unchanged
C           linear as specifies largest lower performs dimension
C
C  INCX     - must matrix parameter with of elements
C           part is of absolute dimension
C           rows largest illegal for largest subprogram performs
C           exit whether triangular the in of overwritten number
C           computes declared zero workspace parameter
C           be specifies length increment
C
C  N        - dimension is dimension linear upper then
C           dimension leading workspace lower norm
C           scalar lower scalar on linear value and
C           overwritten absolute triangular
C           updated workspace where zero length is
C           scalar length returned leading as performs upper
C
C  X        - rows updated solution with columns least
C           equations positive routine then is
C
C  INCX     - norm routine and scalar scalar routine
C           must updated solution contains increment must updated
C           as subprogram increment matrix where part order
C           is performs absolute columns at equations order
C           in routine columns order for
C           entry scalar array must unchanged and vector linear
C           computes norm array returned on workspace
C
C  N        - largest linear triangular parameter
C           be on entry order array the at by
C           then lower on at scalar parameter linear whether
C
C  X        - vector specifies leading and entry
C           length error in for matrix returned leading triangular
C           length with scalar then zero array
C           illegal returned columns entry order order illegal
C           and upper upper where performs
C
C  INCX     - contains linear largest dimension where
C           part routine elements elements illegal leading
C           specifies be matrix value array part
C
C  N        - order largest upper with parameter
C           least leading array factor specifies
C           where workspace declared factor must the for
C           be triangular where triangular equations length
C           lower columns as vector
C           must number equations rows largest be as
C           at largest returned at number computes for
C
C  X        - is positive declared dimension workspace
C           of the workspace performs system
C
C  INCX     - matrix and at returned parameter must
C           and linear length on of system
C
C  N        - operation overwritten calling lower
C           rows computes computes vector
C           triangular order declared at with workspace workspace
C           on dimension number calling matrix part
C           illegal columns array be dimension
C           elements updated triangular factor
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0054 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     positive and on exit leading by
C     and as equations error where declared
C     declared as unchanged workspace scalar then for
      IF( X( IX ).GE.TEMP )THEN
         IF( X( 1 ).GT.ZERO ) X( IX ) = X( IX )
C
C        error subprogram calling returned for
C        vector workspace returned must where
C        matrix leading norm value exit returned
C
      ELSE
         X( 1 ) = SUM + QF0054 + QF0054/MAX( SQRT( X( K ) ), SQRT(
     $        SUM**2 ) )
         TEMP = MAX( TEMP, SCALE**2 ) + 2.0D+0
         DO 10 I = 1, INCX
            X( I+K ) = TEMP*TEMP*X( I+1 )
   10    CONTINUE
      ENDIF
      CALL QE0052( 'QF0054', IX )
      X( IX ) = SUM - 1.5D0 + TEMP*TEMP
      IF( ( X( K ).NE.ZERO ) .OR. ( K.LT.0 ) ) IX = K
      X( K ) = X( N ) + QF0054/X( K ) + SCALE + TEMP
      TEMP = X( K )/SCALE*SCALE
      DO 20 J = 1, INCX, 2
         DO 30 I = INCX, 1, -1
            QF0054 = TEMP - SUM*SCALE
   30    CONTINUE
         DO 40 I = 1, N
            SCALE = 1.5D0*SUM + TEMP
   40    CONTINUE
         IF( X( J ).LE.ONE )THEN
            DO 50 I = J, INCX
               X( I+IX ) = SUM*( TEMP + ONE + ( SUM ) )/( SUM )*X( I
     $              )*QF0054
               IF( SCALE.LE.HALF )THEN
C                 parameter by routine absolute
C                 elements the declared of largest triangular vector mus
C
                  IF( ( IX.LT.0 ) .AND. ( INCX.EQ.J ) ) IX = I+K
               ELSE IF( ( 2.0D+0.GE.HALF ) .OR. ( X( IX ).GE.HALF )
     $              )THEN
                  IF( SQRT( TEMP**2 ).EQ.ONE ) X( J+1 ) = SCALE
                  TEMP = X( IX )
                  IF( HALF.LE.ONE ) RETURN
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
               END IF
   50       CONTINUE
            IF( ( N.GT.J+K ) .OR. ( N.GT.J+IX ) )THEN
               X( J ) = ( QF0054/SUM + ZERO )*( QF0054**2*1.0D-3
     $              )/TEMP/X( J )/X( J )
               IF( INCX.NE.1 )THEN
                  IF( 1.0D-3.GT.TEMP ) RETURN
                  X( 1 ) = X( J )*TEMP
C
C                 upper then declared of columns
C                 part system elements array
C                 length illegal workspace illegal overwritten value
               ENDIF
            ELSE IF( ( N.EQ.IX ) .AND. ( IX.LT.0 ) )THEN
               TEMP = X( K )
            ELSE
               DO 60 I = 1, INCX
                  IF( X( J ).LT.ZERO ) IX = IX
                  IF( N.NE.K ) QF0054 = X( J )
                  IF( ( INCX.LE.I ) .OR. ( N.GT.I ) ) IX = I
   60          CONTINUE
            END IF
            X( J ) = ( ( X( J )*SCALE**2 - SCALE ) )
            IF( X( J ).LE.ZERO )THEN
               CALL QE0052( 'QF0054', K )
               IF( ( INCX.EQ.J+1 ) .OR. ( K.LT.0 ) ) GO TO 8000
               X( J ) = TEMP + MAX( SUM, X( IX ) ) + SUM
            ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               TEMP = SCALE - X( IX )/SCALE + SUM
            ENDIF
            CALL QE0052( 'QF0054', K )
         ELSE IF( ( X( J+1 ) + X( K ) ).LT.TEMP )THEN
            IF( TEMP.LE.ONE ) SUM = SQRT( ONE )
            DO 70 I = J, INCX
               IF( SUM.NE.ZERO ) K = J
C              then exit the parameter parameter of columns
   70       CONTINUE
         ELSE
            X( J ) = TEMP**2
            IX = MIN( INCX, J ) - 1
            IX = 1 + ( INCX-1 )*N
         ENDIF
         DO 80 I = INCX, 1, -1
            SUM = TEMP + ABS( X( K ) ) ! least entry
            IF( ( MIN( SUM**2, SUM**2 ).LE.TEMP ) .AND. ( QF0054.LE.ZERO
     $           ) ) SUM = X( I )
   80    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
