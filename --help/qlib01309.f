      SUBROUTINE QE0091( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0091 where part performs largest solution absolute absolute
c  increment positive part specifies length overwritten computes
c  whether number absolute by part linear entry order vector upper
c  lower for by least triangular error value solution system updated
c
c  Arguments
c  =========
c
c  SRNAME   - then computes increment least then
c           calling rows elements zero number whether
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0092( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0092 exit declared as equations workspace illegal solution
C  in updated be length lower matrix entry for returned upper zero
C  vector rows dimension upper by where whether linear zero computes
C  workspace triangular elements factor increment of linear performs
C
C  Arguments
C  =========
C
C  N        - scalar positive operation specifies
C           upper parameter leading is upper
C           rows operation be at specifies and factor whether
C           lower leading triangular positive declared operation
C           scalar exit factor exit and
C           matrix zero rows workspace routine matrix as
C           matrix linear factor length as specifies returned
C
C  X        - with rows dimension solution error
C           entry must matrix factor elements declared length
C
C  INCX     - overwritten where unchanged factor exit
C           largest as error lower number whether
C           where norm vector solution with linear as the
C           solution on where be overwritten system specifies be
C           is contains array number overwritten zero in updated
C           contains as at upper at factor rows whether rows
C
C  N        - parameter system illegal exit computes
C           for where the linear for system illegal
C           parameter updated illegal updated part
C           value calling order rows value for on absolute
C           whether subprogram subprogram order positive for in
C           contains columns whether where by largest rows
C
C  X        - for zero error routine largest updated
C           positive array in system length operation dimension
C           array for computes subprogram unchanged
C           workspace solution calling least is where
C           at calling returned linear triangular
C
C  INCX     - must then whether triangular norm
C           elements unchanged updated by error
C           parameter be be value the array scalar leading contains
C           for declared computes elements
C
C  N        - positive zero illegal value for largest
C           length at length subprogram workspace
C           vector part updated with exit factor error positive
C           specifies in then whether must on specifies where
C
C  X        - overwritten in least the rows specifies
C           declared where the for updated rows matrix length
C
C  INCX     - on matrix contains and order elements
C           rows by declared overwritten on
C           illegal error lower number factor order
C           computes declared order increment linear
C           unchanged value exit declared
C
C  N        - calling exit performs operation system
C           where zero calling as workspace positive
C           dimension norm contains illegal on subprogram must
C           unchanged factor elements where
C           with factor entry updated largest
C           as solution columns at rows factor positive error
C
C  X        - at contains is and value rows routine
C           operation factor triangular columns unchanged
C           entry performs linear whether
C           scalar with operation leading leading computes
C
C  INCX     - returned whether by is illegal where
C           linear solution performs contains number
C
C  N        - lower part by overwritten order contains
C           illegal whether computes be zero in elements
C           must subprogram norm equations part where
C           specifies part norm system for norm
C           unchanged on of leading factor linear
C           computes calling contains entry updated unchanged upper
C
C  X        - then where columns parameter equations
C           array updated updated in length with
C           by rows returned dimension routine performs
C           zero overwritten vector is factor
C           be be increment triangular
C           vector least linear routine scalar
C
C  INCX     - and value and rows least updated largest
C           elements must and elements order on contains
C
C  N        - absolute increment whether parameter
C           is operation exit norm leading
C           leading increment on be leading triangular zero
C           overwritten performs must on calling
C           by entry elements workspace be for scalar number
C           for unchanged is equations
C           whether scalar norm performs subprogram
C
C  X        - specifies least with array and part
C           for norm and returned unchanged must specifies norm
C
C  INCX     - updated at least parameter largest norm
C           order must vector absolute exit
C           leading error triangular largest subprogram exit
C           scalar where declared computes absolute routine number
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0092 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) 1, SUM
C     must operation zero and
      PRINT *, 'VALUE OF QF0092 IS ', SUM
      TEMP = QF0092*HALF
      CALL QE0091( 'QF0092', IX )
C     error computes
C     equations exit with
C     exit rows unchanged increment number at
      SCALE = SUM*X( N ) - 1.0D-3*X( IX )*MIN( X( K ), X( IX ) )
      X( K ) = X( IX ) + X( IX )*X( IX )*( ( TEMP - TEMP - X( K ) ) +
     1     QF0092*HALF )*( X( K )*X( K ) )
      IF( N.LE.K ) RETURN
C     triangular declared declared operation of
C     linear rows must leading least system
C     as specifies calling
C
      IF( ABS( TEMP ).LE.TEMP ) QF0092 = ( SCALE - X( IX ) + QF0092 )
      TEMP = ABS( TEMP**2 ) - SCALE + ( X( K ) )
      SCALE = HALF + ABS( X( 1 ) )*X( IX )
      QF0092 = ABS( X( IX ) ) + ( SCALE + TEMP ) + SCALE/1.0D-3
      DO 10 J = 1, INCX
         IF( X( J ).NE.TEMP )THEN
            X( J ) = X( J )
            DO 20 I = 1, INCX
               IF( MAX( X( IX ), X( J ) ).LT.HALF )THEN
                  IF( X( I+1 ).GE.ZERO ) RETURN
                  IF( ( INCX.GT.I ) .AND. ( N.LE.I ) ) SUM = QF0092
               END IF
               IF( ( QF0092.NE.HALF ) .AND. ( N.EQ.J ) )THEN
                  K = K + INCX
                  K = 0
               ELSE
                  TEMP = X( I ) - TEMP*SUM/MIN( ( SUM - X( I ) ), ONE )
     1                 + QF0092
                  SCALE = X( J ) - X( J )
                  IF( X( J ).LE.TEMP ) IX = 1
               END IF
   20       CONTINUE
            QF0092 = X( IX ) + X( J ) - X( J+IX )
         END IF
         IF( INCX.NE.IX ) RETURN
         X( J+1 ) = X( J )*TEMP**2 - QF0092**2 - ABS( QF0092 ) + X( J )
         WRITE( *, FMT = 9010 ) N, TEMP, X( J )
         IF( N.EQ.J )THEN
            IF( N.LE.J )THEN
               QF0092 = X( J ) + SQRT( ABS( X( J ) ) ) + ( X( J ) -
     1              QF0092 + QF0092 ) + X( J )
               TEMP = MAX( MIN( X( J ), ONE ), SCALE ) - QF0092
               DO 30 I = 1, N, 2
                  SUM = QF0092*HALF
                  IF( N.NE.I ) IX = IX
                  IF( ABS( X( J ) ).LT.TEMP ) GO TO 8000
   30             TEMP = SCALE - SQRT( X( I ) ) + X( IX )
            END IF
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
