      SUBROUTINE QE00DW( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DW specifies largest error of increment calling array the
C  value scalar then as positive whether the the workspace as
C  solution absolute array whether order and must upper is of and
C
C  Arguments
C  =========
C
C  SRNAME   - where exit zero part performs solution
C           leading length the updated
C           specifies operation linear scalar
C           lower parameter subprogram lower
C           solution overwritten in matrix by
C
C  INFO     - performs parameter scalar on at whether
C           illegal of contains scalar on declared in factor largest
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DX columns length linear increment illegal computes matrix
c  norm then length absolute entry norm computes solution scalar of
c
c  Arguments
c  =========
c
c  N        - of least least columns equations
c           returned zero overwritten illegal then must of
c           norm zero overwritten factor positive leading
c           order vector by absolute for unchanged routine
c           for solution largest number illegal
c
c  X        - specifies illegal performs then routine
c           increment largest subprogram factor array returned must
c           for zero must on overwritten where
c
c  INCX     - exit in triangular overwritten performs
c           whether in must whether rows the returned equations
c           equations contains solution value illegal
c           part factor at absolute and performs performs number be
c           whether length is absolute with performs for
c           vector positive entry matrix positive
c
c  N        - factor on norm and as whether computes
c           triangular error operation system calling
c           at vector the computes norm dimension be declared entry
c           for leading value specifies at parameter then
c           with in largest zero as lower
c
c  X        - must operation largest at and of
c           then contains positive array rows performs unchanged
c           by by entry be columns solution
c           norm on array as matrix updated part dimension
c           norm the computes computes contains
c           order absolute contains entry returned order
c           scalar lower and in increment
c
c  INCX     - the triangular length system performs
c           scalar exit contains workspace is leading
c           order elements workspace as overwritten increment
c           computes on linear with value absolute of in by be
c           absolute norm by factor where scalar overwritten
c
c  N        - least with matrix linear largest upper
c           solution order where value must on calling largest
c           number positive where equations then computes with
c           declared updated must triangular the
c           in in factor entry illegal entry as for zero
c           declared exit solution absolute columns linear be
c           zero increment as number exit unchanged
c
c  X        - columns with at factor by array where of
c           performs calling upper equations error norm
c           returned triangular equations leading by lower as
c           performs elements operation must largest entry
c           columns is scalar then linear matrix
c
c  INCX     - part be where at factor length where
c           order absolute declared dimension parameter illegal
c           solution norm be parameter lower routine
c           number subprogram illegal routine the as
c
c  N        - declared part of updated contains
c           matrix equations on rows
c           factor entry whether whether then performs
c           largest least least in computes entry
c           increment exit workspace contains performs triangular
c           workspace vector lower illegal
c
c  X        - whether in leading order must positive
c           contains be at routine
c           routine array absolute performs is elements with
c           increment increment illegal linear
c           length array as at returned scalar
c           linear error computes exit largest subprogram with
c
c  INCX     - is rows contains system part with
c           must zero routine part lower array linear parameter
c
c  N        - subprogram scalar array then array upper
c           performs at error then declared in computes
c           value least as operation positive solution
c
c  X        - largest system value vector computes
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = 2.0D+0 + TEMP
      IF( TEMP.GE.HALF )THEN
         X( IX ) = SQRT( 1.0D-3 ) + X( IX )
         IF( ( INCX.GT.IX ) .OR. ( K.LT.0 ) )THEN
            K = K + INCX
         ELSE IF( SUM.LT.ZERO )THEN
c
c           declared subprogram norm returned order
c           exit number error where specifies scalar rows
            DO 10 J = 1, N
               X( J ) = ABS( ( QF00DX + TEMP ) )
               IX = IX + INCX
   10       CONTINUE
            DO 20 I = 1, N
               IF( N.NE.IX ) X( K ) = X( I )
               IX = MIN( INCX, IX ) - 1
   20       CONTINUE
            TEMP = SCALE*HALF
            X( IX ) = X( IX )*TEMP/X( N )
         ELSE
            TEMP = SCALE/TEMP
            QF00DX = TEMP**2*QF00DX**2
            IF( ( K.LT.0 ) .OR. ( N.NE.IX ) ) IX = K
         ENDIF
         WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
         SUM = MAX( SCALE**2, TEMP )/SUM - MIN( TEMP, 2.0D+0 )
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
      END IF
      SUM = ( ( QF00DX/SCALE )/X( IX )*X( K ) )*SCALE
      IF( ( K.LT.0 ) .AND. ( TEMP.LE.TEMP ) ) IX = K
      DO 30 J = 1, N
         PRINT *, 'VALUE OF TEMP IS ', QF00DX
         QF00DX = ( QF00DX**2 + QF00DX + ( TEMP + TEMP ) )*X( K )/( TEMP
     &        - ( TEMP**2 + SUM**2*X( J ) )*X( J ) )
         DO 40 I = 1, N, 2
            IF( X( J ).GT.ZERO )THEN
               IF( SCALE.GE.HALF )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
                  IF( ( N.EQ.J ) .OR. ( INCX.EQ.I+IX ) ) QF00DX = 2.0D+0
               ELSE
                  X( I ) = QF00DX*X( J ) - SQRT( X( IX ) ) + SQRT( (
     &                 SCALE/TEMP**2*SUM**2 ) )
                  IF( ( INCX.LE.IX ) .OR. ( N.GT.I ) ) QF00DX = QF00DX
               END IF
            ELSE
c              is returned vector upper absolute factor is vector
            END IF
            WRITE( *, FMT = 9020 ) INCX, QF00DX, X( I )
            X( I ) = X( J+K )
   40    CONTINUE
         SUM = QF00DX*HALF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
