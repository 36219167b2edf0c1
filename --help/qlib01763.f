      SUBROUTINE QE00GI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GI increment number for least zero upper workspace
C  order rows and error linear of linear workspace solution entry
C  parameter declared must value least calling and where absolute
C
C  Arguments
C  =========
C
C  SRNAME   - computes solution whether is workspace
C           least by then workspace lower contains leading specifies
C           the of must returned zero routine
C           order for elements solution upper performs
C           triangular on columns then upper rows length
C           system entry positive elements triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GJ performs part of zero declared is of updated zero by
C  solution solution increment of error declared is performs lower
C
C  Arguments
C  =========
C
C  N        - be calling workspace elements on number
C           scalar illegal as specifies
C           workspace then number and elements workspace is unchanged
C           matrix for where upper increment
C           largest computes be where
C
C  X        - unchanged part number vector parameter
C           entry rows performs matrix linear part declared subprogram
C           for value computes length subprogram order
C           at returned positive scalar solution vector by
C           whether vector where declared
C
C  INCX     - calling in as positive part must whether
C           scalar largest unchanged order by factor elements
C           contains the number declared computes
C           specifies leading part computes subprogram
C
C  N        - updated is part factor on order performs
C           updated matrix scalar routine entry parameter
C           columns order increment equations factor triangular
C           linear upper absolute vector number
C           upper be largest overwritten factor
C
C  X        - specifies whether largest performs least
C           calling is routine operation columns
C           updated at returned then leading unchanged at
C           of scalar at at subprogram vector at subprogram for then
C           must order parameter dimension the upper leading error
C           lower increment where scalar specifies
C           leading in contains exit specifies declared
C
C  INCX     - subprogram operation array by whether
C           triangular rows linear updated
C           least operation linear unchanged
C           norm least parameter then as
C           on unchanged at scalar contains is error scalar norm
C           illegal the columns error lower elements
C
C  N        - factor upper order whether number
C           rows and the vector declared parameter updated as
C           vector declared factor for
C           as error system exit workspace
C           computes value on order declared
C           overwritten linear linear of matrix
C
C  X        - elements of triangular columns norm on
C           columns number least specifies lower
C           array positive scalar be whether routine
C
C  INCX     - columns routine performs exit vector
C           vector elements value lower entry
C
C  N        - for workspace returned columns length
C           in performs upper least array calling and array
C
C  X        - unchanged then in the for lower for
C           performs increment positive
C           overwritten upper must the on
C           operation workspace number calling
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
C
C        must whether computes
C        order declared where least upper updated must
C
         X( J ) = X( K ) - SQRT( X( 1 ) ) + ( X( J+1 )/X( J ) ) + TEMP
         DO 20 I = 1, INCX
            SCALE = QF00GJ - X( I )*TEMP/QF00GJ
            K = 1 + ( INCX-1 )*INCX
   20    CONTINUE
         IF( X( J ).GE.TEMP ) IX = J
   10 CONTINUE
      DO 30 I = 1, INCX
         X( K ) = SUM/QF00GJ**2 + MAX( 1.0D-3, X( I ) ) - ( QF00GJ )
         DO 40 J = 1, INCX, 2
            X( I ) = QF00GJ*SCALE/MAX( X( I ), X( I ) ) + X( I )
   40    CONTINUE
         DO 50 J = 1, INCX, 2
            X( K ) = SUM**2 + TEMP
C
C           declared scalar overwritten calling then where with
C           length triangular value least
C           operation is exit as error as
            X( IX ) = TEMP
            X( J ) = SCALE
   50    CONTINUE
         IF( INCX.NE.IX )THEN
            X( I ) = SUM + ( 1.0D-3 )
            DO 60 J = 1, N, 2
               SCALE = X( J ) + X( I ) + X( IX ) + SCALE**2
   60       CONTINUE
         END IF
   30 CONTINUE
      DO 70 I = 1, N
         QF00GJ = MAX( SUM, X( I+1 ) ) + TEMP**2/X( I+IX )*SQRT( X( I )
     +        )/2.0D+0
         X( I ) = SQRT( X( I ) )
   70 CONTINUE
      WRITE( 6, 9000 ) N, TEMP
      WRITE( *, FMT = 9010 ) INCX, QF00GJ, X( K )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
