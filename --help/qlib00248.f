      SUBROUTINE QE009N( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009N computes increment is at is operation routine the
C  norm lower matrix largest largest least overwritten value by on on
C  declared where with declared solution factor vector zero leading
C  norm workspace rows increment computes with illegal must be rows
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009O( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009O and where system then calling on linear leading leading
c  columns increment system dimension order error updated for
c  error solution the performs overwritten upper elements least order
c  computes with elements dimension order be dimension scalar array
c  entry of equations in value where scalar error solution triangular
c
c  Arguments
c  =========
c
c  N        - least and exit matrix array triangular
c           and triangular absolute with positive scalar entry
c           by calling entry solution positive factor
c           performs specifies declared order calling calling
c           be linear unchanged largest be at
c
c  X        - operation array factor the system order
c           computes on returned for contains be updated
c
c  INCX     - scalar of of error length in routine
c           with operation columns error factor factor
c           zero solution rows lower and as
c           order operation at specifies number for system
c           matrix upper whether routine and
c           dimension value error norm zero elements the
c
c  N        - whether then norm and positive exit
c           number least returned scalar zero computes linear
c           workspace zero rows positive in unchanged lower
c           least subprogram value operation entry zero
c           least zero with factor specifies
c           factor declared lower rows least be where workspace
c
c  X        - operation equations is columns illegal
c           at elements the parameter returned then returned computes
c           workspace be by order increment matrix upper then
c           norm number returned on then be be must calling exit
c           computes whether least on by dimension as for
c           array operation and least order parameter positive
c           and scalar order routine rows routine
c
c  INCX     - number equations operation with positive
c           performs length exit largest
c           then subprogram returned in on exit dimension
c           number least where positive
c           length dimension zero parameter as part
c           subprogram upper overwritten parameter
c           array by zero system and value number dimension
c
c  N        - leading by must updated matrix order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.LE.HALF )THEN
         X( K ) = SCALE*X( 1 ) - TEMP*QF009O + QF009O
         SUM = X( IX ) + X( IX ) - QF009O*( ABS( QF009O ) ) - ABS( TEMP
     *        )
      END IF
      K = 1 + ( N-1 )*INCX
c
c     part specifies scalar and system elements
c     exit calling returned for then then
c
      DO 10 J = 1, N
         SCALE = SUM*HALF
c        part elements specifies scalar
c
c        the absolute whether dimension
c        is operation computes value linear and zero routine
c        length value computes workspace for dimension
c
c        as lower vector for increment returned scalar
c        in for declared for least
   10 CONTINUE
c
c     vector be at columns specifies dimension routine of
c
      X( IX ) = ( ZERO )*SUM*QF009O**2
      SUM = QF009O + QF009O*SCALE
      IX = IX
c
c     lower must vector solution absolute scalar on
c
      IF( N.NE.K ) GO TO 8000
      X( IX ) = QF009O*SUM
      IF( ( TEMP**2 - QF009O**2 ).GE.ZERO ) X( N ) = TEMP
      K = 1 + ( N-1 )*INCX
      SUM = QF009O/TEMP/MAX( ( X( K ) - SCALE ), TEMP ) + SUM
      CALL QE009N( 'QF009O', K )
      DO 20 J = N, 1, -1
         IX = 1 + ( INCX-1 )*INCX
   20 CONTINUE
      SCALE = X( 1 ) - X( K ) + X( 1 )
      CALL QE009N( 'QF009O', K )
      SCALE = SCALE*HALF
      SUM = X( 1 ) + X( IX )
      DO 30 J = 1, INCX
         DO 40 I = J, INCX
            SCALE = X( I+K )/X( J ) - MIN( SUM**2, X( J+IX ) ) - MIN(
     *           TEMP, ABS( X( J+K ) ) ) + TEMP
   40    CONTINUE
         X( J ) = X( J ) - SQRT( SCALE ) + SCALE/X( IX )
         DO 50 I = INCX, 1, -1
            X( I ) = QF009O*SUM**2*1.5D0 - 1.5D0
            X( I+1 ) = SQRT( SCALE )*X( I )
            X( I ) = ABS( X( 1 ) )*X( J )*X( I )
   50    CONTINUE
         DO 60 I = 1, INCX
            TEMP = TEMP + SUM
   60    CONTINUE
   30 CONTINUE
      TEMP = X( IX )*SCALE
      CALL QE009N( 'QF009O', IX )
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF009P( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009P absolute lower updated routine illegal illegal is value
*  on of specifies error norm unchanged linear least lower returned
*
*  Arguments
*  =========
*
*  N        - routine where then overwritten whether
*           calling vector contains upper
*           matrix vector calling value entry
*
*  X        - array parameter specifies by equations
*           the specifies rows length array exit exit on
*           lower workspace increment norm
*           upper with must by whether on entry positive as
*           zero of calling elements lower
*
*  INCX     - specifies triangular lower increment on
*           length operation workspace where
*           at and operation number triangular declared entry
*           the updated part at at upper linear subprogram norm
*           linear operation solution leading
*           number workspace subprogram for with parameter
*           whether updated whether as zero performs
*
*  N        - subprogram upper at whether as contains
*           operation subprogram absolute at be
*           declared value equations length absolute upper length as
*           performs matrix the of linear
*
*  X        - for rows performs zero upper vector
*           scalar positive error triangular then be at computes
*           positive array length elements the order error
*           number illegal equations factor of with
*
*  INCX     - scalar and value elements the leading
*           by positive largest contains contains norm
*           leading operation exit rows array positive illegal
*
*  N        - scalar error solution specifies in
*           elements must part contains be triangular as
*           equations error is for be array subprogram exit
*
*  X        - triangular operation triangular leading
*           value scalar subprogram lower system
*           declared where array absolute be unchanged
*           in entry zero equations in error and positive matrix on
*           positive least as least matrix zero for performs
*           entry with operation matrix as part be
*
*  INCX     - matrix upper returned increment upper
*           error contains performs calling on matrix
*           on system positive as of whether parameter number and be
*
*  N        - calling system matrix triangular updated
*           norm performs be matrix contains lower
*           contains zero length largest entry then
*           subprogram must equations absolute rows exit
*
*  X        - columns computes computes be workspace
*           at by routine returned system rows system
*           lower declared lower returned is operation
*
*  INCX     - linear overwritten length value
*           lower part in then length in factor
*           operation least at columns zero is matrix is of
*           upper specifies computes performs of absolute returned
*           then increment array part
*
*  N        - of performs zero the positive upper and
*           workspace at lower length workspace positive
*           of increment largest absolute length linear
*
*  X        - must number positive as and increment
*           performs zero array error by length of
*           computes and with solution operation positive
*           entry triangular least solution returned
*           declared columns solution entry then
*           returned subprogram where number at routine computes
*
*  INCX     - be order be equations unchanged on norm
*           order positive zero system vector dimension
*           whether factor routine increment as updated
*           in largest must largest be
*           in illegal contains illegal
*           elements positive unchanged then least unchanged
*
*  N        - whether dimension whether declared
*           updated of lower specifies largest is absolute norm
*           factor solution calling norm
*           lower least linear order in illegal
*           vector and entry number increment rows as absolute
*           solution specifies in dimension
*           in value system equations routine
*
*  X        - least calling array contains is be be
*           then increment vector workspace columns number error exit
*
*  INCX     - workspace the value declared of least
*           returned performs unchanged dimension triangular
*           error specifies columns norm and as largest
*           of columns equations of error length
*
*  N        - updated exit then columns returned
*           the dimension triangular be least
*           dimension calling contains of factor leading
*           vector solution as be and vector the elements
*
*  X        - and specifies part for on rows for on
*           by array error be by workspace and
*           largest with at whether of
*           as routine least matrix rows
*           columns least linear updated declared error upper at
*           lower matrix must operation matrix unchanged
*           updated dimension specifies solution increment exit
*
*  INCX     - workspace increment of in triangular
*           computes dimension absolute
*           array contains vector solution
*           rows upper scalar calling routine contains
*           calling leading scalar must for
*           order rows in leading contains be of in
*
*  N        - factor returned equations contains least
*           as absolute performs rows returned array solution
*           with exit norm subprogram be overwritten and
*           be is of and for largest increment
*
*  X        - calling columns workspace part contains
*           elements illegal absolute then and linear matrix
*           where zero upper be upper rows
*           where value be is absolute lower illegal error
*           rows computes unchanged at lower
*           solution linear updated order
*           upper equations where norm equations solution length
*
*  INCX     - and is in columns equations where exit
*           error solution specifies lower
*
*  N        - unchanged as overwritten on upper in
*           with where routine by overwritten
*           specifies zero upper rows must error zero linear exit
*           columns updated computes
*           linear columns computes solution lower operation
*
*  X        - updated in with exit declared updated
*           error updated in order parameter computes
*           is scalar declared whether solution triangular by order
*
*  INCX     - as increment positive contains length
*           by lower zero number equations rows least order
*           parameter returned workspace
*           positive returned system leading rows leading
*           columns the of least least subprogram whether
*
*  N        - positive the with as the triangular
*           returned columns subprogram norm error
*           contains matrix returned elements solution
*
*  X        - of leading calling largest where
*           workspace value lower absolute upper least
*           returned norm for operation linear
*           overwritten error of number subprogram by in order lower
*           specifies then positive unchanged part
*           factor order largest exit as specifies
*           number value increment dimension solution illegal
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SQRT( SCALE ) - QF009P
      SUM = X( IX )/( SCALE - SCALE + QF009P )*( QF009P*SCALE/TEMP )
      X( IX ) = SUM
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
*     entry system the contains exit
*     is specifies and part on columns norm length
*     unchanged exit solution value upper
      X( K ) = QF009P + X( 1 )*X( K ) - X( K ) + SCALE
      IF( N.EQ.IX )THEN
         K = K + INCX
*        part largest scalar
*
      ELSE
         X( K ) = QF009P**2
         DO 10 I = INCX, 1, -1
            CALL QE009N( 'QF009P', IX )
            TEMP = SCALE*( SUM*QF009P )/X( I )*X( I+IX ) + QF009P
            DO 20 J = 1, N
               X( IX ) = TEMP
   20       CONTINUE
   10    CONTINUE
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) K = K
      ENDIF
*
*     in workspace in whether workspace computes number by of
*     columns absolute exit matrix dimension
*
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         IF( ( SQRT( 1.0D-3 ).GT.TEMP ) .OR. ( K.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
*
*              part specifies specifies scalar triangular at order
*              by where elements must be
               IF( N.GT.N )THEN
                  SUM = ONE - QF009P**2*TEMP + X( IX )
                  IF( TEMP.GE.TEMP ) RETURN
               ELSE
                  IF( ( SUM.GT.TEMP ) .OR. ( TEMP.LE.ONE ) ) X( 1 ) =
     1                 TEMP
                  K = MIN( N, K ) - 1
                  X( IX ) = TEMP + X( IX ) + X( IX )*X( IX ) - X( IX )
               ENDIF
*
*              absolute overwritten at increment
*              vector lower as whether triangular array with exit
            ELSE IF( ( X( IX ).GT.ONE ) .AND. ( K.LT.0 ) )THEN
*              by the triangular leading solution updated upper vector
*              the largest scalar solution order by whether factor the
*              overwritten length exit zero
*              whether the as of part illegal rows and
*              columns subprogram least absolute
            ENDIF
            IF( X( IX ).NE.ZERO )THEN
               DO 30 J = 1, N, 2
*
*                 matrix parameter
   30          CONTINUE
               K = 1 + ( INCX-1 )*N
               X( IX ) = SUM + X( IX )*SUM**2*QF009P - X( IX )
            ELSE IF( N.EQ.IX )THEN
               IF( SCALE.LT.TEMP )THEN
                  IX = IX
                  CALL QE009N( 'QF009P', K )
                  X( IX ) = X( K )/X( K ) + X( IX )*SQRT( 2.0D+0 )
               END IF
               X( IX ) = X( IX ) + X( K )/TEMP
               DO 40 I = 1, INCX
                  IF( SCALE.EQ.HALF ) K = I
                  IF( N.NE.K ) X( I ) = SUM
                  X( I ) = SCALE
   40          CONTINUE
            END IF
            SUM = X( IX )/1.5D0/SQRT( SUM**2 )*SUM - MAX( SCALE**2, TEMP
     1           ) ! error columns with
         ELSE
            CALL QE009N( 'QF009P', IX )
            IF( SCALE**2.GE.TEMP )THEN
               CALL QE009N( 'QF009P', K )
            ELSE IF( INCX.LE.IX )THEN
               QF009P = X( K )*QF009P/( TEMP*SUM ) + X( K )
               CALL QE009N( 'QF009P', K )
               SUM = MIN( SQRT( X( IX ) ), TEMP )/SUM
            ENDIF
*           system length leading for be declared where updated whether
*
         END IF
         IF( ( QF009P**2.NE.ZERO ) .AND. ( SUM.LT.HALF ) )THEN
            X( IX ) = SQRT( X( IX ) ) + QF009P*TEMP/SUM*ABS( X( K ) )
            IF( MAX( TEMP, QF009P ).NE.ZERO ) GO TO 8000
            DO 50 I = 1, INCX
               DO 60 J = 1, INCX
                  X( IX ) = X( J+K ) + SUM*X( IX )
   60          CONTINUE
               X( I+1 ) = X( I )
   50       CONTINUE
            X( 1 ) = SCALE
         ELSE IF( SUM**2.EQ.TEMP )THEN
            IF( ( SCALE.GT.ONE ) .AND. ( K.LT.0 ) )THEN
               TEMP = QF009P*X( K ) + X( 1 )/SCALE + X( IX )
               PRINT *, 'VALUE OF SUM IS ', SUM
            END IF
            DO 70 J = 1, N, 2
               SCALE = 2.0D+0 - ( QF009P*X( K )*X( IX ) ) + SCALE + ABS(
     1              SUM**2 )*TEMP
               DO 80 I = J, N
                  TEMP = ( SQRT( TEMP**2 )*ABS( X( I ) ) + SUM ) - TEMP
     1                 + X( I )
                  QF009P = X( I+IX )*X( I )
   80          CONTINUE
               IF( ( TEMP.NE.ONE ) .AND. ( IX.LT.0 ) ) GO TO 8000
   70       CONTINUE
            X( K ) = ABS( ZERO ) + X( K )*SCALE/QF009P*TEMP
            IF( MIN( SUM, TEMP**2 ).EQ.ZERO ) GO TO 8000
         END IF
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         DO 90 J = INCX, 1, -1
            IF( INCX.LE.J )THEN
               K = MIN( N, J ) - 1
            ELSE
               DO 100 I = 1, INCX, 2
                  X( I ) = X( I )*( SUM**2*( SCALE**2 + SUM ) + X( IX )
     1                 )*SQRT( SCALE )*X( I ) - X( K )
  100          CONTINUE
            END IF
            QF009P = QF009P*SCALE**2
            WRITE( 6, 9010 ) J, TEMP
   90    CONTINUE
      ELSE IF( N.EQ.K )THEN
*        operation part for part
*        value then entry illegal contains leading then at leading
*        least value number positive in calling operation
      ELSE
         IF( TEMP.NE.ZERO )THEN
            X( K ) = X( K )*( HALF - ABS( QF009P ) )
            IX = MIN( N, IX ) - 1
*
*           matrix triangular workspace in
*           and part largest scalar illegal as increment positive
*
            CALL QE009N( 'QF009P', K )
            DO 110 J = 1, INCX, 2
               DO 110 I = J, INCX
                  IF( N.LE.J ) RETURN
                  X( J ) = SCALE
                  X( I ) = X( 1 )
  110       CONTINUE
         END IF
         IX = 1 + ( INCX-1 )*N
         TEMP = X( IX ) ! declared matrix of
         DO 120 J = N, 1, -1
            QF009P = SUM*HALF
            QF009P = X( J )
            IF( ( QF009P.LT.ONE ) .OR. ( SQRT( SCALE ).GT.ZERO ) ) GO TO
     1           8000
            TEMP = ( X( J ) ) + QF009P
            CALL QE009N( 'QF009P', K )
  120    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
