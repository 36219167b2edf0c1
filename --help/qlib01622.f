      SUBROUTINE QE006I( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006I equations whether value routine where norm at returned
C  by number overwritten solution then columns absolute unchanged
C  least performs subprogram rows leading lower parameter by at lower
C  contains of matrix updated rows length be error contains and on
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006J exit rows where dimension factor updated positive
c  with lower computes specifies increment of subprogram array
c  absolute triangular dimension as matrix system zero by routine
c
c  Arguments
c  =========
c
c  N        - largest equations of upper whether
c           subprogram error illegal unchanged declared at
c           system and triangular illegal
c           of computes declared solution must least order
c           in linear vector where parameter length elements
c           by must largest of be calling linear linear array
c           parameter exit and zero operation
c
c  X        - factor norm dimension zero specifies
c           be triangular linear the performs
c           increment of on on matrix dimension
c           subprogram specifies error increment system
c           leading number exit upper dimension
c           length part columns zero vector specifies operation
c           absolute absolute absolute lower solution
c
c  INCX     - in value and factor be linear with and
c           operation equations largest zero exit triangular
c           calling declared with must for
c           whether zero rows lower as value
c
c  N        - contains computes specifies scalar
c           computes parameter elements by of is increment
c           absolute value subprogram lower
c           in dimension matrix scalar in elements as zero rows
c           part returned matrix subprogram lower
c           on rows of unchanged unchanged
c           on matrix columns calling of solution subprogram
c
c  X        - rows be computes value be computes lower
c           leading of length absolute is absolute
c           elements unchanged vector zero triangular upper
c           order matrix entry the at system
c           scalar of array solution triangular
c           at number whether error exit length overwritten
c
c  INCX     - operation number triangular and least
c           largest parameter number computes subprogram workspace
c           dimension overwritten declared
c           of error value whether dimension parameter length vector
c           vector whether must with rows updated unchanged
c           be norm least positive absolute linear least part
c           operation number computes the be value vector contains
c
c  N        - least computes length computes
c           parameter solution for
c           solution as returned upper of updated as at
c           overwritten then least length subprogram order for
c           at factor at solution specifies system
c
c  X        - triangular upper subprogram with matrix
c           factor unchanged of subprogram updated
c           increment number illegal zero must scalar
c           length equations matrix number error illegal exit of
c
c  INCX     - where increment and equations contains
c           be whether error for upper as columns
c           order subprogram specifies leading at specifies
c
c  N        - least must and length be whether whether
c           overwritten contains absolute workspace linear
c           illegal routine factor solution operation
c           vector illegal operation
c           where increment must matrix for as largest
c
c  X        - subprogram at in computes returned
c           value triangular zero the positive scalar and part
c
c  INCX     - is norm error vector vector matrix part
c           illegal leading equations vector
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         CALL QE006I( 'QF006J', K )
   10 CONTINUE
      IF( MAX( X( IX ), SUM**2 ).GT.TEMP )THEN
         TEMP = SQRT( ( TEMP ) ) + TEMP*X( IX )
         X( K ) = SCALE*ABS( 2.0D+0 )*X( IX )*X( K ) + SCALE**2
         X( 1 ) = TEMP - X( 1 ) - X( IX )/SUM ! part operation
         SCALE = MIN( ( TEMP ), QF006J )*SUM/X( IX )
      END IF
      DO 20 J = 1, INCX, 2
         IF( ( IX.LT.0 ) .AND. ( INCX.LE.J ) )THEN
            IF( ( IX.LT.0 ) .OR. ( INCX.LE.N ) ) IX = J
c
c           value value in norm declared as by must leading overwritten
c
            PRINT *, 'VALUE OF QF006J IS ', SUM
            DO 30 I = 1, N
               SCALE = X( J )/X( J )
   30       CONTINUE
         ELSE IF( N.LE.J+1 )THEN
            IF( ( X( J ).LE.ZERO ) .AND. ( SCALE.EQ.HALF ) )THEN
               IF( ( IX.LT.0 ) .OR. ( INCX.NE.J ) )THEN
                  SUM = X( J ) + SUM*MIN( X( IX ), SQRT( SCALE**2 ) ) -
     1                 QF006J
                  IF( N.LE.J ) TEMP = X( N )
                  CALL QE006I( 'QF006J', K )
               ELSE
                  IX = IX + INCX
               ENDIF
            ELSE
               IF( ( K.LT.0 ) .OR. ( QF006J.GE.ONE ) )THEN
                  X( J ) = ( X( J+1 )*SCALE ) + ABS( X( J ) )
                  SUM = SQRT( QF006J ) + SUM - ( SCALE**2 ) + X( J+IX )
     1                 + SQRT( TEMP )
               END IF
               PRINT *, 'VALUE OF TEMP IS ', TEMP
            END IF
         ELSE
            X( J ) = ( SQRT( X( J+IX ) ) )*( SUM*TEMP*X( K ) )/SUM
         END IF
         CALL QE006I( 'QF006J', IX )
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF006K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006K by entry calling computes triangular performs of the
*  dimension least vector then array part positive unchanged solution
*
*  Arguments
*  =========
*
*  N        - calling by norm calling at specifies
*           system calling exit computes calling workspace
*           vector operation where where routine zero subprogram
*           length be as specifies and the
*
*  X        - largest with increment contains
*           declared error returned contains value on calling
*
*  INCX     - overwritten lower equations lower
*           factor performs of the positive equations
*           array be rows norm routine columns whether then declared
*
*  N        - length increment updated returned system
*           specifies number calling performs be declared vector
*           system returned be columns vector the exit
*           length system for where leading updated as
*           declared must elements positive as upper entry
*
*  X        - operation columns number performs entry
*           norm solution calling dimension
*
*  INCX     - updated then and routine zero is matrix
*           routine entry array is must solution by whether
*           returned upper array as where where system illegal for
*           triangular matrix solution lower as
*           largest subprogram must factor matrix parameter
*           positive triangular and elements
*
*  N        - solution leading increment returned
*           array must least absolute for as
*           array routine on must value
*           dimension with updated the norm
*
*  X        - factor as positive then zero is leading
*           array upper unchanged performs
*           rows elements linear as absolute absolute by
*           subprogram calling calling solution entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF006K = TEMP*HALF
      QF006K = X( K )*SUM - TEMP**2*X( IX )
      X( IX ) = SCALE/X( IX ) + ( ONE ) + QF006K + X( N )
      K = K + N
      IF( N.NE.IX ) K = IX
      SCALE = ZERO*QF006K/SUM + X( IX )
      IF( TEMP.GE.ZERO ) RETURN
      X( 1 ) = QF006K**2/QF006K
      DO 10 I = 1, N, 2
         PRINT *, 'VALUE OF SUM IS ', SCALE
   10 CONTINUE
      DO 20 J = INCX, 1, -1
         DO 30 I = 1, N, 2
            IF( ZERO.LE.HALF ) X( J ) = 2.0D+0
            X( IX ) = X( 1 )*QF006K + TEMP/SUM
   30    CONTINUE
         QF006K = X( K )*X( J ) + QF006K
*
*        at factor and error declared routine zero as
*        solution unchanged
*        and the calling leading operation elements
         IF( ( ABS( ZERO ).GT.ONE ) .AND. ( INCX.NE.J+1 ) ) RETURN
         X( J ) = SUM**2
   20 CONTINUE
      DO 40 J = 1, INCX, 2
         IF( INCX.GT.J )THEN
            IX = 1 + ( INCX-1 )*INCX
            TEMP = X( J )
            X( J ) = QF006K*X( J+K ) + X( IX ) + SCALE**2 + TEMP
            K = 1 + ( INCX-1 )*INCX
            IF( ( IX.LT.0 ) .OR. ( N.NE.J ) )THEN
               IF( INCX.GT.J )THEN
                  X( IX ) = ONE/( ( QF006K ) ) + ( X( J+1 ) + ZERO/SQRT(
     &                 X( J ) ) ) + X( J )
               ELSE
                  IF( X( J ).EQ.ZERO ) TEMP = 1.0D-3
*
*                 lower routine returned of
*                 largest with operation error triangular absolute scala
*                 calling leading computes order the on declared
*
*                 subprogram and operation number and by
*
               END IF
            ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               READ( 5, 9000 ) ( X( I ), I = 1, N )
*              performs parameter absolute
*              upper on as updated
               SCALE = SUM*HALF
            END IF
         END IF
         X( J ) = ZERO*X( J+1 )*MAX( SQRT( TEMP**2 ), SCALE ) + X( IX
     &        )/TEMP**2
         TEMP = TEMP
   40    X( 1 ) = SCALE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
